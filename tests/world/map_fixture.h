#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/running_game_test.h"
#include "world/hexagon_game.h"
#include "world/level.h"
#include "world/level_progress.h"

namespace testing_support {

// A small map drawn by hand, one text per grid row, made into the Level that the builder makes of a map
// template; it needs no engine. Rows are half rows, so a cell's top neighbour is two texts up and its slanted
// neighbours one up or down, those of an odd row half a column to the right (odd rows may begin with a
// space that only shows that).
//
//   '.' field      '#' impassable  '_' no cell        'C' city        '1' to '9' a signpost to that area
//   'B' blockade   'r' a field rat, which keeps to itself            'g' a goblin, which attacks up and down
//   '@' where the hero stands      any other capital: a field cell that the test names
//
// The rat is enemy 0 of the level and the goblin enemy 1, as if the area's enemy list held just those two.
struct MapPlan {
    MapPlan() = default;
    explicit MapPlan(const std::vector<std::string>& plan, int area = 0);

    // The cell's index; throws when the plan does not name it.
    int IndexOf(char name) const;
    int IndexAt(int row, int column) const { return row * width + column; }
    // The plan's character for a cell, "~" for the hull.
    std::string Name(int index) const;
    std::string Names(const std::vector<int>& indices) const;

    emberlore::Level level{0};
    int width = 0;
    std::vector<std::string> rows;  // without the leading spaces, all as wide as the widest
    std::map<char, int> names;
};

// The game booted on a small hand-drawn map (a MapPlan) in place of the vale's.
class MapTest : public RunningGameTest {
protected:
    // Makes the map of an area from a plan, every cell revealed unless said otherwise, and the hero's
    // position. Change level_ or progress_ before WritePlan puts them in the data folder.
    void MakePlan(const std::vector<std::string>& rows, bool revealed = true, int area = 0);
    void WritePlan();
    // MakePlan, WritePlan and Boot.
    void BootOn(const std::vector<std::string>& rows, bool revealed = true);

    emberlore::HexagonGame& Cell(char name);
    emberlore::HexagonGame& CellAt(int row, int column);
    int IndexOf(char name) const { return plan_.IndexOf(name); }
    // Names of the plan's cells along a way; unnamed cells show their plan character.
    std::string Names(const std::vector<emberlore::HexagonGame*>& way) const;
    std::string Name(const emberlore::HexagonGame& cell) const;
    emberlore::HexagonGame* Hero();

    // Taps the cell and waits until the hero stands still.
    void TapAndWalk(emberlore::HexagonGame& cell);
    void WalkToEnd();
    // The progress file as the save thread last wrote it.
    emberlore::LevelProgress SavedProgress();

    MapPlan plan_;
    emberlore::Level& level_ = plan_.level;
    emberlore::LevelProgress progress_;
    int area_ = 0;
    const int& width_ = plan_.width;
};

}  // namespace testing_support
