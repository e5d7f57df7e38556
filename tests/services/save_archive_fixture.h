/*
 * Sets up a data folder with two live JSON files and the preferences of a started game, and writes
 * zip archives from pairs of name and text. SetUp creates the live save; Write, Manifest and
 * ZipLayout then supply an archive and the offsets at which a test can change its bytes. LiveFiles
 * and LeftoverFolders read the data folder back, so that its state before and after an import can
 * be compared.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/file_system.h"
#include "engine/store/preference_store.h"
#include "services/save/save_archive.h"
#include "services/save/zip_archive.h"
#include "support/engine_test.h"

namespace emberlore::save_test {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string ReadBytes(const std::string& path) {
    return engine::Files::Get().ReadAll(path);
}

// Zip numbers are little-endian, so the loop runs from the highest byte down: the bytes 34 12 give
// 0x12, then 0x1234. The caller keeps at + width within the text and width at 4 or less.
inline uint32_t Field(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Overwrites in place, low byte first, and drops bits beyond the width. The length stays the same,
// so offsets taken earlier still hold.
inline void SetField(std::string& bytes, size_t at, int width, uint32_t value) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Offsets of the parts of a zip file that hostile archives lie in.
struct ZipLayout {
    size_t end = 0;
    std::vector<size_t> central;  // each entry's central header
    std::vector<size_t> local;    // each entry's local header

    // Needs an intact archive with its end record, so it is built before a patch is applied.
    explicit ZipLayout(const std::string& bytes) {
        end = bytes.rfind(std::string("PK\x05\x06", 4));
        size_t at = Field(bytes, end + 16, 4);
        for (uint32_t i = 0; i < Field(bytes, end + 10, 2); ++i) {
            central.push_back(at);
            local.push_back(Field(bytes, at + 42, 4));
            // A central header has 46 fixed bytes, then name, extra field and comment. With an
            // 11-byte name alone, the next header is 57 bytes on.
            at += 46 + Field(bytes, at + 28, 2) + Field(bytes, at + 30, 2) + Field(bytes, at + 32, 2);
        }
    }
};

// A data folder with a live save, and archives made from entries.
class SaveArchiveTest : public testing_support::EngineTest {
public:
    static constexpr char kLiveFile[] = "JSON/Items/inventory.json";
    static constexpr char kLiveText[] = R"({"items":[1,2,3]})";

    void SetUp() override {
        WriteDataFile(kLiveFile, kLiveText);
        WriteDataFile("JSON/Tilemaps/map_00_save.json", R"({"versionNumber":"1.4.0","hexagons":[]})");
        SetStartedGame(40);
    }
    // A test may have installed a faulty file system; a fresh one keeps its faults out of the next
    // test.
    void TearDown() override { engine::Files::Install(std::make_shared<engine::FileSystem>()); }

    static void SetStartedGame(int gold) {
        engine::Prefs::SetInt("isGameStarted", 1);
        engine::Prefs::SetInt("playerLevel", 3);
        engine::Prefs::SetInt("actualLevel", 1);
        engine::Prefs::SetInt("playerGold", gold);
        engine::Prefs::SetString("saveVersion", "1.4.0");
        engine::Prefs::SaveDurably();
    }

    std::string Path(std::string_view name) const { return (folder_.path() / name).string(); }

    std::string Write(const Entries& entries, std::string_view name = "test.elr") const {
        const std::string path = Path(name);
        ZipWriter zip(path);
        for (const auto& [entry, text] : entries) zip.Add(entry, text);
        zip.Close();
        return path;
    }

    // Both arguments go in as raw JSON text, preferences without the braces and version without
    // quotes, so a test can pass 1.0 as well as 1.
    static std::string Manifest(std::string_view preferences =
                                    R"("isGameStarted":1,"playerLevel":5,"actualLevel":2,"playerGold":900)",
                                std::string_view version = "1") {
        return std::string(R"({"format":"emberlore","version":)") + std::string(version) +
               R"(,"gameVersion":"1.4.0","exportedAtUtc":"2026-12-01T10:00:00.0000000Z","preferences":{)" +
               std::string(preferences) + R"(},"requiresGameMigration":false})";
    }

    // Every file of the data folder's "JSON" with its text.
    std::map<std::string, std::string> LiveFiles() const {
        std::map<std::string, std::string> files;
        const std::string live = DataPath("JSON");
        // Keys keep the slash after the folder, as in "/new.json".
        for (const std::string& file : engine::Files::Get().ListFilesRecursive(live))
            files[file.substr(live.size())] = ReadBytes(file);
        return files;
    }

    std::vector<std::string> LeftoverFolders() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataPath("")))
            if (entry.path().filename().string().starts_with("import-")) names.push_back(entry.path().string());
        return names;
    }
};

}  // namespace emberlore::save_test
