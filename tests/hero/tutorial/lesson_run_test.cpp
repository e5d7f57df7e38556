/*
 * Runs the game as a process of its own, feeds it a script of taps and waits, and judges the
 * result by its exit code and the preferences it leaves behind. The starting record has to be
 * stored before the run and is read again after the game has quit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <variant>

#include "engine/store/sqlite_preference_store.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/vale_guard.h"

namespace emberlore {
namespace {

constexpr const char* kAttackPoint = "1000 300";
constexpr int kTaps = 16;  // after the lesson, enough light blows for an enemy of 40 life

// A new game's first fight, played as a player would: the new-move panel, the demonstration, three light
// strikes of his own, then the fight itself. EMBERLORE_SHOTS keeps the screenshots for a look.
TEST(LessonRunTest, TheFirstFightTeachesTheLightStrikeAndIsThenWon) {
    const testing_support::TempDir dir;
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const std::string preferences = (data / "preferences.sqlite").string();
    // The store is a temporary that ends with this statement, so the test does not hold the
    // database open while the game runs.
    engine::SqlitePreferenceStore(preferences)
        .Commit({{"tutorialProgress", std::string(testing_support::kPastTheNarrator)}, {"enemyLife", 40}});
    const int guard = testing_support::ValeGuard().index;
    ASSERT_GE(guard, 0);
    const std::string script = (dir.path() / "lesson.txt").string();
    {
        // The inner block closes the stream, which writes out the whole script before the game
        // reads it.
        std::ofstream steps(script);
        steps << "wait 3s\ntap @LevelObjects/" << guard << "\nwait 2.5s\nscreenshot "
              << (shots / "new_move.png").string() << "\n";
        steps << "tap @CombatNewSkillTutorial/Dimmer/Sheet/Close\nwait 1.5s\nscreenshot "
              << (shots / "demonstration.png").string() << "\nwait 1.6s\nscreenshot "
              << (shots / "players_turn.png").string() << "\n";
        for (int tap = 0; tap < 3; ++tap) steps << "tap " << kAttackPoint << "\nwait 0.9s\n";
        steps << "wait 0.5s\n";
        // Sixteen blows over 12.8 seconds; an average of 2.5 life each is enough for the 40.
        for (int tap = 0; tap < kTaps; ++tap) steps << "tap " << kAttackPoint << "\nwait 0.8s\n";
        steps << "screenshot " << (shots / "won.png").string() << "\nwait 3.5s\nquit\n";
    }
    // The tap point is given in screen coordinates, so it depends on this window size; the fixed
    // seed keeps the run repeatable.
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--seed", "7", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const engine::PreferenceValues values = engine::SqlitePreferenceStore(preferences).Load();
    const auto stored = values.find("tutorialProgress");
    ASSERT_NE(stored, values.end());
    ASSERT_TRUE(std::holds_alternative<std::string>(stored->second));
    // Key 1 is the light lesson and Value 1 its first fight.
    EXPECT_NE(std::get<std::string>(stored->second).find(R"({"Key":1,"Value":1})"), std::string::npos)
        << std::get<std::string>(stored->second);
    const auto gold = values.find("playerGold");
    ASSERT_NE(gold, values.end()) << "the won fight pays";
}

}  // namespace
}  // namespace emberlore
