#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/app_version.h"

namespace emberlore {

// Brings a save made by an older game up to the running version before anything reads it. The stored save's
// version is the preference "saveVersion"; each step names the version that introduced it, and the stored
// version moves past each step as it finishes. Main thread only.
class SaveMigration {
public:
    static constexpr std::string_view VersionKey = "saveVersion";

    struct Step {
        Step(std::string name, std::string_view version, std::function<void(const std::string& root)> apply)
            : Name(std::move(name)), Version(version), Apply(std::move(apply)) {}

        std::string Name;
        AppVersion Version;
        std::function<void(const std::string& root)> Apply;  // takes the game data folder
    };
    using CommitVersion = std::function<void(const std::string& version)>;

    // In the order they were introduced; tests may add to them.
    static std::vector<Step>& Steps();

    // Runs before every load of a game file; never throws: failures are logged, and the save is then read as
    // it is.
    static void EnsureUpToDate();
    // Once at start, and after an imported save was put in place: a version that failed is tried again.
    static void MigrateOnStartup();
    static void MigrateImportedSave();

    // Runs the steps with from < version <= to in ascending version order, committing each step's version
    // after it and `to` at the end. A failing step throws and leaves the earlier ones committed.
    static void Migrate(const std::string& root, const AppVersion& from, const AppVersion& to,
                        const std::vector<Step>& steps, const CommitVersion& commit);
    // Stores the version and writes the preferences to disk.
    static void Commit(const std::string& version);
    // The oldest "versionNumber" of the saved maps of a save that predates "saveVersion"; none without one.
    static std::optional<AppVersion> LegacyVersion(const std::string& root);

    // kGameVersion unless a test runs another.
    static std::string_view RunningVersion();
    static void SetRunningVersion(std::string version);
};

}  // namespace emberlore
