#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/running_game_test.h"
#include "world/hexagon_game.h"
#include "world/level.h"
#include "world/level_progress.h"

namespace testing_support {

// The game booted on a small hand-drawn map in place of the vale's. A plan has one text per grid row; rows
// are half rows, so a cell's top neighbour is two texts up and its slanted neighbours one up or down, those
// of an odd row half a column to the right (odd rows may begin with a space that only shows that).
//
//   '.' field      '#' impassable  '_' no cell        'C' city        '1' to '9' a signpost to that area
//   'B' blockade   'r' a field rat, which keeps to itself            'g' a goblin, which attacks up and down
//   '@' where the hero stands      any other capital: a field cell that the test names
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
    int IndexOf(char name) const;
    // Names of the plan's cells along a way; unnamed cells show their plan character.
    std::string Names(const std::vector<emberlore::HexagonGame*>& way) const;
    std::string Name(const emberlore::HexagonGame& cell) const;
    emberlore::HexagonGame* Hero();

    // Taps the cell and waits until the hero stands still.
    void TapAndWalk(emberlore::HexagonGame& cell);
    void WalkToEnd();
    // The progress file as the save thread last wrote it.
    emberlore::LevelProgress SavedProgress();

    emberlore::Level level_;
    emberlore::LevelProgress progress_;
    int area_ = 0;
    int width_ = 0;
    std::vector<std::string> rows_;
    std::map<char, int> names_;
};

}  // namespace testing_support
