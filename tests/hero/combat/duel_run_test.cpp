#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <variant>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/vale_guard.h"
#include "world/level_builder.h"
#include "world/level_progress.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

using Guard = testing_support::ValeGuard;

int Int(const engine::PreferenceValues& values, const char* key) {
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                               : 0;
}

float Float(const engine::PreferenceValues& values, const char* key) {
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<float>(found->second)
               ? std::get<float>(found->second)
               : 0.0f;
}

// A run of the game on a data folder of its own, prepared with some preferences; EMBERLORE_SHOTS keeps the
// screenshots for a look.
class DuelRunTest : public testing_support::EngineTest {
protected:
    void Prepare(const engine::PreferenceChanges& values) {
        const char* kept = std::getenv("EMBERLORE_SHOTS");
        shots = kept ? std::filesystem::path(kept) : dir.path();
        data = dir.path() / "data";
        std::filesystem::create_directories(data);
        preferences = (data / "preferences.sqlite").string();
        engine::PreferenceChanges prepared = values;
        // The duels are fought with every lesson of the combat tutorial learned.
        prepared.try_emplace("tutorialProgress", std::string(testing_support::kPastEveryLesson));
        engine::SqlitePreferenceStore(preferences).Commit(prepared);
        script = (dir.path() / "duel.txt").string();
    }

    const testing_support::TempDir dir;
    std::filesystem::path shots;
    std::filesystem::path data;
    std::string preferences;
    std::string script;
};

constexpr int kStartGold = 0;
constexpr const char* kSeed = "7";
constexpr const char* kClosePanels = "tap @Buttons/Close\nwait 1s\n";
// Enough light blows, one every 0.8 s, for one of the two to fall; the blows that follow land in the air.
constexpr int kTaps = 14;

// A fresh game whose enemies have 50 life: the hero taps the guard until one of them falls. A win frees the
// guard's cell and pays gold; a loss puts the hero back on his return cell with the dialog view open.
TEST_F(DuelRunTest, AFreshGameFightsTheGuardUntilOneFalls) {
    const Guard guard;
    ASSERT_GE(guard.index, 0);
    Prepare({{"enemyLife", 50}});
    {
        std::ofstream steps(script);
        steps << "wait 3s\ntap @LevelObjects/" << guard.index << "\nwait 2.5s\nscreenshot "
              << (shots / "duel.png").string() << "\n";
        for (int tap = 0; tap < kTaps; ++tap) steps << "tap 1000 300\nwait 0.8s\n";
        steps << "screenshot " << (shots / "fallen.png").string() << "\nwait 3.2s\nscreenshot "
              << (shots / "outcome.png").string() << "\nquit\n";
    }
    const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--size",
                                               "1280x720", "--seed", kSeed, "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const engine::PreferenceValues values = engine::SqlitePreferenceStore(preferences).Load();
    const engine::FileSystem files;
    const auto progress = engine::json::Read<LevelProgress>(
        files.ReadAll((data / "JSON/Tilemaps/map_00_progress.json").string()));
    ASSERT_GT(progress.hexagonStatuses.size(), static_cast<size_t>(guard.index));
    const int* kills = progress.defeatedEnemies.Find(std::to_string(guard.enemyId));
    if (kills) {
        EXPECT_EQ(*kills, 1);
        EXPECT_TRUE(progress.hexagonStatuses[static_cast<size_t>(guard.index)].enemyFinished);
        EXPECT_GT(Int(values, "playerGold"), kStartGold);
    } else {
        EXPECT_LT(Float(values, "playerLife"), 0.0f) << "the hero waits for his resurrection";
        EXPECT_EQ(Int(values, "playerGold"), kStartGold);
    }
}

// Where the fingers go on a 1280x720 screen: the attack side, the block finger's resting place below the
// healing potion, and the potion itself (the holder's place in the combat camera, 72 pixels a unit).
constexpr const char* kAttackPoint = "1000 300";
constexpr const char* kBlockRest = "251 158";
constexpr const char* kHealPotion = "251 410";
constexpr int kFinishingTaps = 14;

// The guard of a fresh game fought with every kind of touch a new player tries: taps, a hard strike, a drink
// from the holder and a dodge, then taps until it falls. The potion is taken from the stock.
TEST_F(DuelRunTest, TheGuardFallsToTapsAHardStrikeAndADrinkOnTheWay) {
    const Guard guard;
    ASSERT_GE(guard.index, 0);
    Prepare({{"enemyLife", 150}, {"playerPots", 2}, {"playerLife", 0.6f}, {"startLife", 400}});
    {
        std::ofstream steps(script);
        steps << "wait 3s\ntap @LevelObjects/" << guard.index << "\nwait 2.5s\n";
        for (int tap = 0; tap < 2; ++tap) steps << "tap " << kAttackPoint << "\nwait 0.8s\n";
        steps << "wait 0.6s\nhold " << kAttackPoint << " 0.5\nwait 0.2s\nscreenshot "
              << (shots / "hard_strike.png").string() << "\nwait 1s\n";
        steps << "swipe " << kBlockRest << " " << kHealPotion << " 0.5\nwait 0.3s\nscreenshot "
              << (shots / "drinking.png").string() << "\nwait 1.2s\n";
        steps << "swipe 420 300 200 300 0.2\nwait 1s\n";
        for (int tap = 0; tap < kFinishingTaps; ++tap) steps << "tap " << kAttackPoint << "\nwait 0.8s\n";
        steps << "screenshot " << (shots / "won.png").string() << "\nwait 3.2s\n"
              << kClosePanels << "screenshot " << (shots / "back_on_the_map.png").string() << "\nquit\n";
    }
    const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--size",
                                               "1280x720", "--seed", kSeed, "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const engine::PreferenceValues values = engine::SqlitePreferenceStore(preferences).Load();
    EXPECT_EQ(Int(values, "playerPots"), 1);
    const engine::FileSystem files;
    const auto progress = engine::json::Read<LevelProgress>(
        files.ReadAll((data / "JSON/Tilemaps/map_00_progress.json").string()));
    ASSERT_GT(progress.hexagonStatuses.size(), static_cast<size_t>(guard.index));
    EXPECT_TRUE(progress.hexagonStatuses[static_cast<size_t>(guard.index)].enemyFinished);
}

}  // namespace
}  // namespace emberlore
