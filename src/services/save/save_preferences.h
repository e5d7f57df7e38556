#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace emberlore {

// A save archive or a save that a newer game, or a newer archive format, made.
class SaveArchiveVersionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any other refusal of a save archive; the message is fixed English text.
class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One preference as a JSON value: a whole number, a number, a text, or another kind (monostate), which no key
// accepts.
using PreferenceJson = std::variant<std::monostate, int64_t, double, std::string>;
// Key to value, in the order of the text they came from.
using SavedPreferences = std::vector<std::pair<std::string, PreferenceJson>>;

// The preferences that a save archive carries. The interface language, the consent answer and the analytics
// and attribution state stay with the device.
class SavePreferences {
public:
    static const std::array<std::string_view, 26> IntKeys;
    static const std::array<std::string_view, 7> FloatKeys;
    static const std::array<std::string_view, 11> StringKeys;
    // Names the backup folder while an import replaces the save; never carried.
    static constexpr std::string_view kReplaceBackupKey = "saveReplaceBackup";

    // Every int and float key (0 when missing) and every string key that exists.
    static SavedPreferences Capture();
    // Throws SaveDataError: "Unsupported preference: " + key, or "Missing or invalid game progress.".
    static void Validate(const SavedPreferences& values);
    // What an archive from elsewhere must also pass: sizes, records and ranges a game of ours can hold, and a
    // "saveVersion" this game can run. Throws SaveDataError, or SaveArchiveVersionException for a newer save.
    static void ValidateForeign(const SavedPreferences& values, std::string_view runningVersion);
    // Deletes every carried key and sets those the map has, then, in the same durable commit, ends an
    // import's journal. Throws IoError when the store cannot write; the values are then in memory.
    static void Apply(const SavedPreferences& values);

    enum class Journal { end, keep };
    static void Apply(const SavedPreferences& values, Journal journal);

    static const PreferenceJson* Find(const SavedPreferences& values, std::string_view key);
};

}  // namespace emberlore
