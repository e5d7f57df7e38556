/*
 * Compares the stored save version with the running one and, when the save is older, runs the
 * steps between them and records how far it got. EnsureUpToDate is the gate: the start-up and
 * import entries merely clear the remembered failure and go through it. A save without a readable
 * stored version is dated from its map files instead, and one without maps is simply stamped with
 * the running version.
 */
#include "services/save/save_migration.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/json/document.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "frame/files/controller.h"
#include "hero/difficulty.h"
#include "services/save/quest_text_migration.h"

namespace emberlore {
namespace {

constexpr int kHighestUnlockedDifficulty = 70;

// An unlocked level of 85 comes down to 70, while 70 or 40 is left alone, so running the step
// twice changes nothing more.
void CapUnlockedDifficulty(const std::string&) {
    Difficulty difficulty = Difficulty::GetDifficulty();
    if (difficulty.UnlockedLevel() > kHighestUnlockedDifficulty) difficulty.SetUnlockLevel(kHighestUnlockedDifficulty);
}

// Run-time state, never stored.
struct MigrationState {
    std::vector<SaveMigration::Step> steps = {
        {"Cap unlocked difficulty", "0.71", CapUnlockedDifficulty},
        {"Refresh quest texts", "1.3.20", [](const std::string& root) { QuestTextMigration::Apply(root); }},
    };
    // A step that loads a game file lands in EnsureUpToDate again; this flag makes that inner call
    // return at once.
    bool isRunning = false;
    // Holds the stored text at which an attempt gave up, so that later loads do not repeat it.
    // While unset it equals no text, not even an empty one.
    std::optional<std::string> failedStoredVersion;
    std::string runningVersion{kGameVersion};
};

MigrationState& State() {
    return engine::Service<MigrationState>();
}

bool IsMapSave(const std::string& name) {
    static const std::regex kMapSave(R"(^map_\d{2}_save\.json$)");
    return std::regex_match(name, kMapSave);
}

std::string DataFolder() {
    return engine::AppPaths::Current().dataDir;
}

}  // namespace

std::vector<SaveMigration::Step>& SaveMigration::Steps() {
    return State().steps;
}

std::string_view SaveMigration::RunningVersion() {
    return State().runningVersion;
}

void SaveMigration::SetRunningVersion(std::string version) {
    State().runningVersion = std::move(version);
}

void SaveMigration::EnsureUpToDate() {
    MigrationState& state = State();
    const std::string running = state.runningVersion;
    const std::string stored = engine::Prefs::GetString(VersionKey);
    if (state.isRunning || stored == running || stored == state.failedStoredVersion) return;
    state.isRunning = true;
    try {
        const AppVersion to(running);
        std::optional<AppVersion> from = AppVersion::TryParse(stored);
        if (!from) from = LegacyVersion(DataFolder());
        if (!from) {
            Commit(running);
        } else if (from->Compare(to) > 0) {
            engine::Log::Warning(fmt::format("Save version {} is newer than the game {}; skipping migration.",
                                             from->ToString(), running));
            state.failedStoredVersion = stored;
        } else {
            // Saves still being written must reach the files before the steps work on them.
            if (Controller::IsSaving()) Controller::FlushSaves();
            Migrate(DataFolder(), *from, to, state.steps, Commit);
        }
    } catch (const std::exception& error) {
        // Read afresh, because Migrate may have committed steps before the failing one: from 0.5,
        // with the 1.3.20 step failing, the preference now says 0.71, and that is the text the
        // next call compares.
        state.failedStoredVersion = engine::Prefs::GetString(VersionKey);
        engine::Log::Error(fmt::format("Save migration failed. {}", error.what()));
    } catch (...) {
        state.failedStoredVersion = engine::Prefs::GetString(VersionKey);
        engine::Log::Error("Save migration failed.");
    }
    state.isRunning = false;
}

void SaveMigration::MigrateOnStartup() {
    State().failedStoredVersion.reset();
    EnsureUpToDate();
}

void SaveMigration::MigrateImportedSave() {
    State().failedStoredVersion.reset();
    EnsureUpToDate();
}

void SaveMigration::Migrate(const std::string& root, const AppVersion& from, const AppVersion& to,
                            const std::vector<Step>& steps, const CommitVersion& commit) {
    // The pointers refer into the given list, which EnsureUpToDate passes as the live one, so a
    // step must not add to Steps() while it runs.
    std::vector<const Step*> chosen;
    for (const Step& step : steps) {
        if (step.Version.IsBetween(from, to)) chosen.push_back(&step);
    }
    std::ranges::stable_sort(chosen, [](const Step* a, const Step* b) { return a->Version.Compare(b->Version) < 0; });
    for (const Step* step : chosen) {
        const std::string version = step->Version.ToString();
        engine::Log::Info(fmt::format("Save migration: {} ({})", step->Name, version));
        step->Apply(root);
        commit(version);
    }
    // Also reached when no step was chosen, so the next load finds equal versions and returns
    // early.
    commit(to.ToString());
}

void SaveMigration::Commit(const std::string& version) {
    engine::Prefs::SetString(VersionKey, version);
    engine::Prefs::SaveDurably();
}

// The oldest map decides: with maps at 1.2 and 0.9 the result is 0.9, so no step the older one
// needs is skipped. A map object without a readable version counts as 0.0; a file that cannot be
// parsed is logged and left out.
std::optional<AppVersion> SaveMigration::LegacyVersion(const std::string& root) {
    namespace fs = std::filesystem;
    const std::string folder = root + "/JSON/Tilemaps";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsMapSave(name) && entry.is_regular_file(error)) files.push_back(entry.path().string());
    }
    if (error) throw engine::IoError(fmt::format("Could not list {}: {}", folder, error.message()));
    std::ranges::sort(files);

    std::optional<AppVersion> lowest;
    for (const std::string& file : files) {
        try {
            const auto outline = engine::json::Validate(engine::Files::Get().ReadAll(file), "versionNumber");
            if (outline.rootKind != engine::json::Kind::Object)
                throw engine::json::JsonError("the map save is no JSON object");
            const AppVersion version =
                AppVersion::TryParse(outline.memberText.value_or("")).value_or(AppVersion("0.0"));
            if (!lowest || version.Compare(*lowest) < 0) lowest = version;
        } catch (const std::exception& failure) {
            engine::Log::Warning(fmt::format("Could not read map version: {} ({})", file, failure.what()));
        }
    }
    return lowest;
}

}  // namespace emberlore
