/*
 * Holds one map cell's links to its neighbours, answers questions about them by searching the few
 * links in order, and can supply border cells for the open sides.
 */
#include "world/hexagon.h"

#include <algorithm>

#include "engine/json/json.h"

namespace emberlore {

// An absent direction makes the search stop at count_, the first free slot: with two links, a
// third goes into slot 2. Its index reads 0 until the caller assigns one.
int& NeighbourLinks::operator[](NeighbourPosition position) {
    const auto slot = static_cast<size_t>(std::ranges::find(*this, position, &Link::position) - begin());
    if (slot == count_) {
        links_.at(slot) = {position, 0};
        ++count_;
    }
    return links_[slot].index;
}

bool NeighbourLinks::contains(NeighbourPosition position) const {
    return std::ranges::find(*this, position, &Link::position) != end();
}

std::vector<int> Hexagon::Neighbours() const {
    std::vector<int> indices;
    for (const auto& link : neighbourDictionary) indices.push_back(link.index);
    return indices;
}

NeighbourPosition Hexagon::GetPositionByIndex(int neighbourIndex) const {
    const auto* link = std::ranges::find(neighbourDictionary, neighbourIndex, &NeighbourLinks::Link::index);
    return link == neighbourDictionary.end() ? NeighbourPosition::t : link->position;
}

// The new cells are only returned: they keep index -1 and have no links, so the caller must number
// and connect them.
std::vector<Hexagon> Hexagon::CreateMissingNeighbours() const {
    std::vector<Hexagon> missing;
    for (NeighbourPosition direction : kNeighbourPositions) {
        if (neighbourDictionary.contains(direction)) continue;
        const GridPosition at = Position().Neighbour(direction);
        missing.push_back(
            {.type = CellType::impassable, .imageNumber = imageNumber, .row = at.row, .column = at.column});
    }
    return missing;
}

void Hexagon::MakeToTransitionHexagon(int targetArea) {
    type = CellType::signpost;
    travelTo = targetArea;
}

void Hexagon::JsonMembers(engine::json::Members& members) {
    // These strings are the keys in the saved map; a renamed one no longer matches maps already
    // saved.
    members("type", type);
    members("imageNumber", imageNumber);
    members("row", row);
    members("column", column);
    members("travelTo", travelTo);
    members("index", index);
    members("enemyIndex", enemyIndex);
    members("enemyLevelBasis", enemyLevelBasis);
    members("neighbourDictionary", neighbourDictionary);
}

}  // namespace emberlore
