/*
 * Plays a short stretch of the game from outside. It prepares a data folder with a save, starts
 * the game headless with a script of taps, and judges the run by its exit code, its output and the
 * preferences it leaves behind. The save, the talents and the script must be complete on disk
 * before RunGame, and the stored values are read after it returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

class ProgressionRunTest : public testing_support::EngineTest {};

// A hero one fight short of level 6 and of the first higher difficulty: he drinks a potion (his talent makes
// it stronger), beats the guard, closes the level-up, is told of the new difficulty, follows the panel into
// the settings and steps the difficulty back down.
TEST_F(ProgressionRunTest, AWonFightLevelsTheHeroUpAndUnlocksADifficultyThatHeStepsBackDown) {
    const int guard = testing_support::ShippedVale().StartGuard();
    // The index becomes part of the tap path "@LevelObjects/<guard>" in the script, so a negative
    // one would name no cell.
    ASSERT_GE(guard, 0);
    const testing_support::TempDir dir;
    // EMBERLORE_SHOTS keeps the screenshots for a look.
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data / "JSON/Character");
    std::ofstream(data / "JSON/Character/skillSpec.json") << R"({"points":[0,0,0,0,5]})";
    const std::string preferences = (data / "preferences.sqlite").string();
    // The store is a temporary, so it is gone at the end of this statement and the game opens the
    // file with no second holder.
    engine::SqlitePreferenceStore(preferences)
        .Commit({{"isGameStarted", 1},
                 {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"playerLevel", 5},
                 {"playerExp", 1190},
                 {"playerLife", 0.3f},
                 {"playerPots", 2},
                 {"playerSkillpoints", 0},
                 {"skipCombats", 1},
                 {"difficulty", std::string(R"({"Progress":9})")}});

    const std::string script = (dir.path() / "progression.txt").string();
    // The stream is a temporary too, which flushes and closes the script before the game reads it.
    // The script has no taps for the fight itself; skipCombats above lets it be decided without
    // them.
    std::ofstream(script) << "wait 2s\ntap @Canvas/Potion\nwait 0.5s\ntap @LevelObjects/" << guard
                          << "\nwait 0.6s\ntap @Buttons/Close\nwait 0.5s\nscreenshot "
                          << (shots / "unlock.png").string()
                          << "\ntap @Buttons/Settings\nwait 2s\nscreenshot "
                          << (shots / "difficulty.png").string()
                          << "\ntap @Level/Decrement\nwait 0.5s\nscreenshot "
                          << (shots / "stepped.png").string() << "\nquit\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    const auto number = [&](const char* key) { return testing_support::StoredNumber(data, key); };
    const engine::PreferenceValues values = engine::SqlitePreferenceStore(preferences).Load();
    EXPECT_EQ(number("playerLife"), 1.0);
    EXPECT_EQ(number("playerLevel"), 6);
    // Experience counts within the level: 1190 plus the win passes the threshold, and 9 is what
    // remains at level 6.
    EXPECT_EQ(number("playerExp"), 9);
    EXPECT_EQ(number("playerSkillpoints"), 2);
    EXPECT_EQ(number("playerPots"), 1);
    // The save held only Progress 9, so the win fills the count, resets it to 0 and unlocks level
    // 1. Level is 0 again after the decrement, while UnlockedLevel keeps what was won.
    EXPECT_EQ(
        std::get<std::string>(values.at("difficulty")),
        R"({"Level":0,"UnlockedLevel":1,"MaxArea":0,"AutoIncrement":false,"Progress":0,"ShowUnlock":false})");
}

}  // namespace
}  // namespace emberlore
