#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/store/preference_store.h"
#include "engine/store/sqlite_preference_store.h"
#include "support/process.h"

namespace {

// A first run signs in to the local board at once, so the new game's level 1 is ranked; the view shows it
// and the board's own screen says the same. EMBERLORE_SHOTS keeps the screenshots for a look.
TEST(LeaderboardsRunTest, AFreshGameRanksLevelOneAndShowsItOnTheBoards) {
    const testing_support::TempDir dir;
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    // A first start in every other way; only the narrator, who would cover the lowest board, has spoken.
    std::filesystem::create_directories(data);
    engine::SqlitePreferenceStore(data / "preferences.sqlite")
        .Commit({{"tutorialProgress", std::string(testing_support::kPastTheNarrator)}});
    const std::string script = (dir.path() / "boards.txt").string();
    {
        std::ofstream steps(script);
        steps << "wait 4s\ntap @SideMenu/TasksButton\nwait 1s\n"
              << "screenshot " << (shots / "leaderboards.png").string() << "\n"
              << "tap @PlayerLevelButton\nwait 1s\n"
              << "screenshot " << (shots / "leaderboards_player_level.png").string() << "\n"
              << "tap @Buttons/Button0\nwait 0.5s\nquit\n";
    }
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    EXPECT_TRUE(std::filesystem::exists(data / "game_services.sqlite"));
    const engine::PreferenceValues values =
        engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
    const auto records = values.find("records");
    ASSERT_NE(records, values.end());
    ASSERT_TRUE(std::holds_alternative<std::string>(records->second));
    EXPECT_EQ(std::get<std::string>(records->second),
              R"({"HitStreakRecord":null,"ItemLevelRecord":null,)"
              R"("PlayerLevelRecord":{"score":1,"isSubmitted":true},"DifficultyLevelRecord":null})");
    const auto leaderboards = values.find("leaderboards");
    ASSERT_NE(leaderboards, values.end());
    EXPECT_NE(std::get<std::string>(leaderboards->second).find(R"("PlayerLevelScore":{"value":1,)"),
              std::string::npos);
}

}  // namespace
