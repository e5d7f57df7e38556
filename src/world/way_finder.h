#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"
#include "shared/neighbour_position.h"

namespace emberlore {

class HexagonGame;
struct Hexagon;
struct Level;

// Ways over the map's cells. Neighbours come in link order, which decides between ways of equal length.
//
// The searches work on the cells of a Level, named by their index; a link to a cell that the level does
// not hold is passed by. What a cell holds beyond its record (an enemy, a habit lock) is the caller's to
// judge, so the same search runs on a map drawn by hand and on the map in the scene.
class WayFinder final : public engine::Component {
public:
    using Way = std::vector<HexagonGame*>;
    using CellWay = std::vector<int>;  // cell indices, the start first
    using CellTest = std::function<bool(const Hexagon&)>;

    // The scene cells that the cell's links name; a link without a scene cell is left out.
    static std::vector<HexagonGame*> GetNeighbours(const HexagonGame& tile);
    static engine::OrderedMap<NeighbourPosition, HexagonGame*> GetNeighboursDict(const HexagonGame& tile);

    // The shortest way from the first cell of a fringe way to the target, or empty when there is none. A way
    // may end on a cell that mayEnter refuses, such as an enemy's, but never passes one.
    static CellWay FindWay(const Level& level, std::vector<CellWay> fringe, std::vector<int> visisted,
                           int target, const CellTest& mayEnter);
    // The same over the scene's cells, which may be entered when they are accessible to the hero.
    static Way FindWay(const std::vector<Way>& fringe, const std::vector<HexagonGame*>& visisted,
                       const HexagonGame* target);

    // The locked cells that a completed habit opens, ring by ring outward from the fringe.
    static std::vector<int> FindConnectedTaskTiles(const Level& level, const std::vector<int>& fringe,
                                                   std::vector<int> visisted, int tasksToFree,
                                                   const CellTest& isLocked);
};

}  // namespace emberlore
