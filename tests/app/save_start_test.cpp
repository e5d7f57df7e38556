/*
 * Starts the real program on save folders prepared by hand and checks how it repairs them before
 * play. One test lets an outdated save be migrated, the other leaves a half-finished import to be
 * undone. Both write files and preferences first, run sixty frames headless, then read the same
 * folder again; the helpers open the preference store anew for each call and hold nothing between
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/sqlite_preference_store.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::TempDir;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

engine::PreferenceValues Stored(const fs::path& data) {
    return engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
}

void Store(const fs::path& data, const engine::PreferenceChanges& changes) {
    fs::create_directories(data);
    engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Commit(changes);
}

const engine::PreferenceChanges kStartedGame = {
    {"isGameStarted", 1}, {"playerLevel", 12}, {"actualLevel", 0}, {"playerLife", 1.0f}};

TEST(SaveStartTest, AnOldSaveIsBroughtUpToDateBeforeTheGameReadsIt) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    WriteFile(data / "JSON/Tilemaps/map_00_save.json", R"({"versionNumber":"1.2.5"})");
    // The oldest map tells the version of a save from before "saveVersion".
    WriteFile(data / "JSON/Tilemaps/map_01_save.json", R"({"versionNumber":"0.68"})");
    engine::PreferenceChanges changes = kStartedGame;
    // The unlocked 85 lies above the cap of 70, so it must be cut down. The cap belongs to version
    // 0.71.0 and is due because the save counts as 0.68; going by the 1.2.5 of map_00 would leave
    // 85.
    changes["difficulty"] = std::string(R"({"Level":80,"UnlockedLevel":85,"AutoIncrement":false})");
    Store(data, changes);

    const auto run = RunGame({"--headless", "--frames", "60", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Save migration: Cap unlocked difficulty (0.71.0)"), std::string::npos) << run.output;
    const auto stored = Stored(data);
    EXPECT_EQ(std::get<std::string>(stored.at("saveVersion")), "1.4.0");
    EXPECT_NE(std::get<std::string>(stored.at("difficulty")).find(R"("UnlockedLevel":70)"), std::string::npos);
}

TEST(SaveStartTest, AnImportCutShortAfterTheNewSaveMovedInStartsWithTheOldSaveBack) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const std::string backup = "import-backup-00112233445566778899aabbccddeeff";
    const std::string oldInventory = R"({"items":[]})";
    // The backup mirrors the JSON folder, so Items/inventory_marker.json must end up at
    // JSON/Items/inventory_marker.json.
    WriteFile(data / backup / "Items/inventory_marker.json", oldInventory);
    // This file exists only in the imported save; were the backup merely copied over it, the file
    // would remain.
    WriteFile(data / "JSON/Items/imported_marker.json", "{}");
    WriteFile(data / "import-ffeeddccbbaa99887766554433221100/manifest.json", "{}");
    engine::PreferenceChanges changes = kStartedGame;
    changes["saveReplaceBackup"] = backup;
    changes["saveVersion"] = std::string("1.4.0");
    Store(data, changes);

    const auto run = RunGame({"--headless", "--frames", "60", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadFile(data / "JSON/Items/inventory_marker.json"), oldInventory);
    EXPECT_FALSE(fs::exists(data / "JSON/Items/imported_marker.json"));
    EXPECT_FALSE(fs::exists(data / backup));
    EXPECT_FALSE(fs::exists(data / "import-ffeeddccbbaa99887766554433221100"));
    // A key left behind would name a folder that is already gone.
    EXPECT_EQ(Stored(data).count("saveReplaceBackup"), 0u);
}

}  // namespace
