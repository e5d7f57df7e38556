#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "frame/constants.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

// The game's habit reference for the local day that lies the given days from today: that day + 2, at
// midnight. Tests run on a fake clock; the game runs on the real one.
std::string Reference(int daysFromToday) {
    std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    day.tm_mday += daysFromToday + 2;
    day.tm_hour = 12;  // clear of a daylight-saving change
    day.tm_isdst = -1;
    now = std::mktime(&day);
    localtime_r(&now, &day);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT00:00:00", &day);
    return text;
}

class HabitLocksRunTest : public testing_support::EngineTest {};

// A hero in task mode comes back after three days: his habits pay on the reward panel, the vale's locks show
// their habits, and a lock next to him leads to the task view on its habit's group. A restart pays nothing.
TEST_F(HabitLocksRunTest, StrongHabitsPayOnceAfterDaysAwayAndALockLeadsToItsGroup) {
    const testing_support::ShippedVale shipped;
    const Level& vale = shipped.level;
    Hexagon start = *shipped.start;
    ASSERT_TRUE(start.neighbourDictionary.contains(NeighbourPosition::uL));
    const int lock = start.neighbourDictionary[NeighbourPosition::uL];
    const auto lockCell = std::ranges::find(vale.hexagons, lock, &Hexagon::index);
    ASSERT_EQ(lockCell->type, CellType::field) << "the cell must carry a habit";

    const testing_support::TempDir dir;
    // EMBERLORE_SHOTS keeps the screenshots for a look.
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data / "JSON/Tasks");
    // Both in the household group, which no view opens on by itself.
    std::ofstream(data / "JSON/Tasks/tasks.json")
        << R"([{"id":1,"name":"Laufen","translation":"Running","list":3,"score":100,"difficulty":0},)"
        << R"({"id":2,"name":"Aufräumen","translation":"Tidy up","list":3,"score":60,"difficulty":2}])";
    const std::string preferences = (data / "preferences.sqlite").string();
    engine::SqlitePreferenceStore(preferences)
        .Commit({{"isGameStarted", 1},
                 {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"tasksOn", 1},
                 {"tutorialTaskFinished", 1},
                 {"playerLevel", 1},
                 {"playerLife", 1.0f},
                 {"playerGold", 100},
                 {"openList", 0},
                 {"lastTaskUpdate", Reference(-3)}});

    const std::string script = (dir.path() / "habits.txt").string();
    std::ofstream(script) << "wait 2s\nscreenshot " << (shots / "habit_reward.png").string()
                          << "\ntap @Buttons/Close\nwait 1s\nscreenshot "
                          << (shots / "habit_locks.png").string() << "\ntap @LevelObjects/" << lock
                          << "\nwait 1.5s\nscreenshot " << (shots / "habit_tasks.png").string() << "\nquit\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    // A small habit at 100 is at 72.9 after three days, a big one at 60 at 58.0.
    const int paid = 100 + Constants::GetScaledGold(7, 1) + Constants::GetScaledGold(5, 1);
    const std::string reference = Reference(0);
    const auto check = [&](const std::string& when) {
        const engine::PreferenceValues values = engine::SqlitePreferenceStore(preferences).Load();
        EXPECT_EQ(std::get<int>(values.at("playerGold")), paid) << when;
        EXPECT_EQ(std::get<std::string>(values.at("lastTaskUpdate")), reference) << when;
        EXPECT_EQ(std::get<int>(values.at("openList")), 3) << when;
    };
    check("after the first run");

    const std::string again = (dir.path() / "again.txt").string();
    std::ofstream(again) << "wait 2s\nscreenshot " << (shots / "habit_again.png").string() << "\nquit\n";
    const auto rerun = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", again});
    ASSERT_EQ(rerun.exitCode, 0) << rerun.output;
    check("after a restart");
}

}  // namespace
}  // namespace emberlore
