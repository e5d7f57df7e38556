/*
 * Turns one byte string into a run of the save archive's staging or of the JSON readers. The first
 * byte picks the path and the rest is the content. Refusals thrown as standard exceptions end
 * here, while a disagreement between the two JSON readers is thrown on to the caller.
 */
#include "save_archive_entry.h"

#include <exception>
#include <stdexcept>

#include "engine/json/document.h"
#include "engine/store/file_system.h"
#include "services/save/save_archive.h"

namespace emberlore::fuzz {
namespace {

void StageArchive(std::string_view bytes, const std::string& scratch) {
    const std::string archive = scratch + "/input.elr";
    const std::string staging = scratch + "/staging";
    engine::Files::Get().CreateDirectories(scratch);
    engine::Files::Get().WriteAll(archive, bytes);
    try {
        SaveArchive::Stage(archive, staging);
    } catch (const std::exception&) {
    }
    // Reached after a refusal too, so a half-filled staging folder does not stay for the next
    // input.
    SaveArchive::RemoveTemporaryDirectory(staging);
}

// The validating pass and the document must agree on every text.
void ReadJson(std::string_view text) {
    std::optional<engine::json::Kind> checked;
    try {
        checked = engine::json::Validate(text, "versionNumber").rootKind;
    } catch (const engine::json::JsonError&) {
    }
    std::optional<engine::json::Kind> read;
    try {
        const engine::json::Document document(text);
        // Noted before the manifest is read: a text that parses but is refused as a manifest still
        // counts as read. If both readers refuse the text, both values stay empty and agree.
        read = document.root().kind();
        SaveArchiveCompatibility::ReadManifest(document.root(), "1.4.0");
    } catch (const std::exception&) {
    }
    if (checked != read) throw std::logic_error("the JSON check and the reader disagree");
}

}  // namespace

void StageInput(std::string_view input, const std::string& scratch) {
    if (input.empty()) return;
    // Byte 97 gives 97 % 3 = 1, the manifest. Through unsigned char, bytes from 128 up cannot give
    // a negative remainder.
    const auto target = static_cast<Target>(static_cast<unsigned char>(input[0]) % 3);
    input.remove_prefix(1);
    if (target == Target::archive) {
        StageArchive(input, scratch);
    } else {
        ReadJson(input);
    }
}

}  // namespace emberlore::fuzz
