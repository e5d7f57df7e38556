#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/document.h"
#include "services/save/save_preferences.h"

namespace emberlore {

// The whole save as one zip file: the game files of "JSON" and the carried preferences, with a manifest that
// names the format and the game that wrote it. Main thread only; every step blocks it.
class SaveArchive {
public:
    static constexpr std::string_view Extension = "elr";
    static constexpr uint64_t MaxBytes = 134'217'728;        // of the file, and of all entries inflated
    static constexpr uint64_t MaxEntryBytes = 33'554'432;    // of one entry inflated
    static constexpr size_t MaxEntries = 4096;
    static constexpr std::string_view SafetyArchive = "before-import.elr";

    struct Manifest {
        std::string format;
        int64_t version = 0;
        std::string gameVersion;
        std::optional<std::string> exportedAtUtc;
        SavedPreferences preferences;
        bool hasPreferences = false;
        // Whether a carried map save comes from an older game; found by Stage, whatever the file says.
        bool requiresGameMigration = false;
    };

    // Throws SaveDataError when the preferences fail Validate, before the destination is touched.
    static std::string Export(const std::string& root, const SavedPreferences& preferences,
                              const std::string& destination);
    // Checks the archive and writes its game files below staging; nothing else is written. Throws
    // SaveDataError, SaveArchiveVersionException, ZipError, JsonError or IoError.
    static Manifest Stage(const std::string& archive, const std::string& staging);
    // Puts the archive's save in place of the current one, keeping "before-import.elr" beside it. Whatever
    // fails puts the old save and preferences back, and is thrown.
    static void Import(const std::string& archive);
    // At start, before any game file is read: finishes what an import cut short left behind.
    static void RecoverInterruptedImport();
    // Deletes a folder with all it holds, when it exists; a failure is only logged.
    static void RemoveTemporaryDirectory(const std::string& path);
};

class SaveArchiveCompatibility {
public:
    static constexpr int64_t ArchiveFormatVersion = 1;
    static constexpr std::string_view Format = "emberlore";

    // Checks a manifest object and reads it; the preferences are taken as they stand.
    static SaveArchive::Manifest ReadManifest(const engine::json::Value& source, std::string_view runningVersion);
    // True when the source is older, false when equal; throws for a newer or an unreadable version.
    static bool ValidateGameVersion(std::string_view sourceVersion, std::string_view runningVersion);
    // "2024-03-09T14:05:00.0000000Z" or with an offset, "+02:00"; a date without a zone is refused.
    static bool IsDateTimeWithZone(std::string_view text);
};

}  // namespace emberlore
