/*
 * Runs the real program as a separate process against a temporary data folder and checks what it
 * leaves on disk. A breadth-first search over the shipped vale first picks the enemy next to the
 * start and a field cell to walk to. Prepared preferences and a tap script then drive one run, and
 * a second run without a script shows whether the position survives a restart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <queue>
#include <unordered_map>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/level_progress.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

using testing_support::RunGame;
using testing_support::TempDir;

// The vale as a fresh game builds it, the weak enemy that guards the hero's start, and a field cell three
// steps from the start once that enemy is gone.
struct Vale {
    Level level{0};
    // For both cells -1 means that none was found; the test asserts on this before using them.
    int guard = -1;
    int target = -1;
};

Vale ValeAndACellThreeStepsOut() {
    const testing_support::ShippedVale shipped;
    Vale vale;
    vale.level = shipped.level;
    const Hexagon* start = shipped.start;
    // Must come before the search, which treats the guard's cell as passable. If several
    // neighbours held enemies, the last one would be taken.
    for (const int next : start->Neighbours()) {
        if (shipped.Cell(next)->enemyIndex >= 0) vale.guard = next;
    }
    const auto free = [&vale](const Hexagon& cell) {
        return cell.type != CellType::impassable &&
               (cell.enemyIndex == Hexagon::kNoEnemy || cell.index == vale.guard);
    };
    // Serves both as the distance from the start and as the set of cells already reached. The
    // queue hands out cells in order of distance, so the first number a cell gets is its shortest:
    // the start has 0, its free neighbours 1, theirs 2.
    std::unordered_map<int, int> steps{{start->index, 0}};
    std::queue<const Hexagon*> open;
    open.push(start);
    while (!open.empty()) {
        const Hexagon* cell = open.front();
        open.pop();
        // A cell at distance 3 of another type is passed over. If none fits, the queue runs dry
        // and target stays -1.
        if (steps[cell->index] == 3 && cell->type == CellType::field) {
            vale.target = cell->index;
            break;
        }
        for (const int next : cell->Neighbours()) {
            const Hexagon* neighbour = shipped.Cell(next);
            if (!free(*neighbour) || steps.contains(next)) continue;
            steps[next] = steps[cell->index] + 1;
            open.push(neighbour);
        }
    }
    return vale;
}

float Preference(const std::filesystem::path& data, const std::string& key) {
    return static_cast<float>(testing_support::StoredNumber(data, key));
}

// The program itself: a fresh game, a tap on a cell three steps away, and a second start. The enemy at the
// start is beaten first, with fights skipped as the developer menu skips them.
class WalkRunTest : public testing_support::EngineTest {};

TEST_F(WalkRunTest, TheHeroWalksToATappedCellRevealsAroundItAndIsThereAgainAfterARestart) {
    const Vale vale = ValeAndACellThreeStepsOut();
    ASSERT_GE(vale.guard, 0) << "nothing guards the start";
    ASSERT_GE(vale.target, 0) << "the vale has no free field three steps from the start";
    const TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    // The store is a temporary, destroyed at the end of this statement, so it is gone before the
    // game process opens the same file.
    engine::SqlitePreferenceStore((data / "preferences.sqlite").string())
        .Commit({{"skipCombats", 1}, {"tutorialProgress", std::string(testing_support::kPastTheNarrator)}});
    const std::string script = (dir.path() / "walk.txt").string();
    // This stream is a temporary too: it is flushed and closed here, so the game reads a complete
    // script. The guard is tapped first because its cell may lie on the way to the target.
    std::ofstream(script) << "wait 2s\ntap @LevelObjects/" << vale.guard << "\nwait 1.5s\ntap @LevelObjects/"
                          << vale.target << "\nwait 3s\nquit\n";

    const auto walk = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(walk.exitCode, 0) << walk.output;
    // Looked up by index, as a cell's index need not be its place in the list.
    const auto cell = std::ranges::find(vale.level.hexagons, vale.target, &Hexagon::index);
    const engine::Vec2 at = vale.level.WorldPosition(cell->Position());
    EXPECT_FLOAT_EQ(Preference(data, "playerX"), at.x);
    EXPECT_FLOAT_EQ(Preference(data, "playerY"), at.y);

    const auto progress = engine::json::Read<LevelProgress>(
        engine::FileSystem().ReadAll((data / "JSON/Tilemaps/map_00_progress.json").string()));
    const auto status = [&](int index) {
        // Dereferences the result directly, so the index must be among the saved cells.
        return *std::ranges::find(progress.hexagonStatuses, index, &HexagonSave::index);
    };
    EXPECT_TRUE(status(vale.target).visited);
    for (const int neighbour : cell->Neighbours()) EXPECT_TRUE(status(neighbour).accessible) << neighbour;

    // No taps this time, just 120 frames: the stored position must come out unchanged.
    const auto again = RunGame({"--headless", "--data-dir", data.string(), "--frames", "120"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_FLOAT_EQ(Preference(data, "playerX"), at.x);
    EXPECT_FLOAT_EQ(Preference(data, "playerY"), at.y);
    for (const char* trouble : {"Error", "Exception"}) {
        EXPECT_EQ(walk.output.find(trouble), std::string::npos) << walk.output;
        EXPECT_EQ(again.output.find(trouble), std::string::npos) << again.output;
    }
}

}  // namespace
}  // namespace emberlore
