#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"
#include "shared/neighbour_position.h"

namespace emberlore {

class HexagonGame;

// Ways over the map's cells. Neighbours come in link order, which decides between ways of equal length.
class WayFinder final : public engine::Component {
public:
    using Way = std::vector<HexagonGame*>;

    // The scene cells that the cell's links name; a link without a scene cell is left out.
    static std::vector<HexagonGame*> GetNeighbours(const HexagonGame& tile);
    static engine::OrderedMap<NeighbourPosition, HexagonGame*> GetNeighboursDict(const HexagonGame& tile);

    // The shortest way from the first cell of a fringe way to the target, or empty when there is none. A way
    // may end on a cell that cannot be entered, such as an enemy's, but never passes one.
    static Way FindWay(std::vector<Way> fringe, std::vector<HexagonGame*> visisted,
                       const HexagonGame* target);
    // The locked cells that a completed habit opens, ring by ring outward from the fringe.
    static std::vector<HexagonGame*> FindConnectedTaskTiles(const std::vector<HexagonGame*>& fringe,
                                                            std::vector<HexagonGame*> visisted,
                                                            int tasksToFree);
};

}  // namespace emberlore
