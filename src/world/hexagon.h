#pragma once

#include <array>
#include <vector>

#include "engine/json/fwd.h"
#include "shared/neighbour_position.h"
#include "shared/tile_set.h"

namespace emberlore {

// A cell's neighbours by direction, in the order in which they were first set. That order decides ties in
// path finding, so the saved map keeps it. Held in place: a map is copied whole for the save thread.
class NeighbourLinks {
public:
    using key_type = NeighbourPosition;
    using mapped_type = int;
    struct Link {
        NeighbourPosition position;
        int index;
    };

    // The neighbour's cell index; a direction without a link gets one at the end of the order.
    int& operator[](NeighbourPosition position);
    bool contains(NeighbourPosition position) const;
    void clear() { count_ = 0; }

    size_t size() const { return count_; }
    const Link* begin() const { return links_.data(); }
    const Link* end() const { return links_.data() + count_; }

private:
    std::array<Link, kNeighbourPositions.size()> links_{};
    size_t count_ = 0;
};

// One cell of a saved map.
struct Hexagon {
    static constexpr int kNoEnemy = -1;
    static constexpr int kBlockade = -2;

    CellType type = CellType::field;
    int imageNumber = 0;
    int row = 0;
    int column = 0;
    int travelTo = -1;          // the area a signpost leads to
    int index = -1;             // row * columns + column; the hull counts down from -1
    int enemyIndex = kNoEnemy;  // into the area's enemy list
    int enemyLevelBasis = 0;    // in hell also the cell's section
    NeighbourLinks neighbourDictionary;

    GridPosition Position() const { return {row, column}; }
    std::vector<int> Neighbours() const;
    void SetNeighbour(int neighbourIndex, NeighbourPosition neighbourPosition) {
        neighbourDictionary[neighbourPosition] = neighbourIndex;
    }
    // The top direction for a cell that is no neighbour.
    NeighbourPosition GetPositionByIndex(int neighbourIndex) const;
    // An impassable cell that looks like this one for every direction without a link.
    std::vector<Hexagon> CreateMissingNeighbours() const;

    void MakeToTransitionHexagon(int targetArea);
    bool HasBlockade() const { return enemyIndex == kBlockade; }
    bool IsCheckpoint() const { return type == CellType::city || type == CellType::signpost; }

    void JsonMembers(engine::json::Members& members);
};

}  // namespace emberlore
