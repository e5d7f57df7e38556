#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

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

using testing_support::StoredNumber;

// The vale as a fresh game builds it, with the cells the two runs walk to.
struct Vale : testing_support::ShippedVale {
    Vale() { guard = StartGuard(); }

    const Enemy* EnemyOn(int index) const {
        const Hexagon* cell = Cell(index);
        return cell && cell->enemyIndex >= 0 && index != guard
                   ? &enemies[static_cast<size_t>(cell->enemyIndex)]
                   : nullptr;
    }

    bool IsFreeField(int index) const {
        const Hexagon* cell = Cell(index);
        return cell && cell->type == CellType::field && !EnemyOn(index) && !cell->HasBlockade();
    }

    bool IsAttacked(const Hexagon& cell) const {
        return std::ranges::any_of(cell.neighbourDictionary, [&](const NeighbourLinks::Link& link) {
            const Enemy* enemy = EnemyOn(link.index);
            return enemy && enemy->IsAggressiveToDirection(GridPosition::Opposite(link.position));
        });
    }

    // A free field that an aggressive enemy attacks, and a quiet free field beside it.
    std::pair<int, int> AttackedFieldAndItsQuietNeighbour() const {
        for (const Hexagon& cell : level.hexagons) {
            if (!IsFreeField(cell.index) || !IsAttacked(cell)) continue;
            for (const int next : cell.Neighbours()) {
                if (IsFreeField(next) && !IsAttacked(*Cell(next))) return {cell.index, next};
            }
        }
        return {-1, -1};
    }

    int guard = -1;
};

class RestAndFlightRunTest : public testing_support::EngineTest {};

// A hero one fight short of level 2 beats the guard and closes his level-up; on the same save, hurt, with 200
// gold and put beside a field that an enemy attacks, he rests by the bonfire for half its time, steps onto
// that field and tries to flee.
TEST_F(RestAndFlightRunTest, ALevelUpThenARestAndAnAmbushWithAFlight) {
    const Vale vale;
    ASSERT_GE(vale.guard, 0);
    const auto [attacked, quiet] = vale.AttackedFieldAndItsQuietNeighbour();
    ASSERT_GE(attacked, 0);
    const engine::Vec2 rest = vale.level.WorldPosition(vale.Cell(quiet)->Position());
    const testing_support::TempDir dir;
    // EMBERLORE_SHOTS keeps the screenshots for a look.
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const std::string preferences = (data / "preferences.sqlite").string();
    engine::SqlitePreferenceStore(preferences)
        .Commit({{"isGameStarted", 1},
                 {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"playerLevel", 1},
                 {"playerExp", 540},
                 {"playerLife", 1.0f},
                 {"playerSkillpoints", 0},
                 {"skipCombats", 1}});
    const std::string levelUpScript = (dir.path() / "level_up.txt").string();
    std::ofstream(levelUpScript) << "wait 2s\ntap @LevelObjects/" << vale.guard << "\nwait 1s\nscreenshot "
                                 << (shots / "level_up.png").string()
                                 << "\ntap @Buttons/Close\nwait 1s\nscreenshot "
                                 << (shots / "after_level_up.png").string()
                                 << "\ntap @Canvas/MapButton\nwait 0.5s\nquit\n";
    const auto first = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", levelUpScript});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(StoredNumber(data, "playerLevel"), 2);
    EXPECT_GT(StoredNumber(data, "playerSkillpoints"), 0);

    engine::SqlitePreferenceStore(preferences)
        .Commit({{"skipCombats", 0},
                 {"playerLife", 0.4f},
                 {"playerGold", 200},
                 {"positionFree", 1},
                 {"playerX", rest.x},
                 {"playerY", rest.y}});
    const std::string restScript = (dir.path() / "rest.txt").string();
    std::ofstream(restScript) << "wait 2s\ntap @Canvas/Rest\nwait 2s\nscreenshot "
                              << (shots / "bonfire.png").string()
                              << "\nwait 147\ntap @Canvas/Rest\nwait 0.5s\nscreenshot "
                              << (shots / "rested.png").string() << "\ntap @LevelObjects/" << attacked
                              << "\nwait 4s\nscreenshot " << (shots / "ambush.png").string()
                              << "\ntap @Choices/Flee\nwait 1s\nscreenshot "
                              << (shots / "flight.png").string() << "\nquit\n";
    const auto second = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--size",
                                                  "1280x720", "--seed", "7", "--script", restScript});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const auto& run : {first, second}) {
        for (const char* trouble : {"Error", "Exception"})
            EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;
    }

    // Nine seconds for the rest from 0.4; the second tap ends it 4.5 s after the first began it (the
    // screenshot between them takes frames of its own), within a frame.
    EXPECT_NEAR(StoredNumber(data, "playerLife"), 0.7, 0.6 / 9.0 / 60.0);
    // With this seed the flight works: the gold stays and the hero is back at the start.
    EXPECT_EQ(StoredNumber(data, "playerGold"), 200);
    const engine::Vec2 start = vale.level.WorldPosition(vale.start->Position());
    EXPECT_NEAR(StoredNumber(data, "playerX"), start.x, 0.01);
    EXPECT_NEAR(StoredNumber(data, "playerY"), start.y, 0.01);
}

}  // namespace
}  // namespace emberlore
