#include "world/way_finder.h"

#include <algorithm>
#include <unordered_set>

#include "world/hexagon_game.h"
#include "world/level_generator.h"

namespace emberlore {

std::vector<HexagonGame*> WayFinder::GetNeighbours(const HexagonGame& tile) {
    std::vector<HexagonGame*> neighbours;
    const LevelGenerator* generator = LevelGenerator::Instance();
    if (!generator) return neighbours;
    neighbours.reserve(tile.hexagon().neighbourDictionary.size());
    for (const auto& link : tile.hexagon().neighbourDictionary) {
        if (HexagonGame* cell = generator->GetHexagonFromIndex(link.index)) neighbours.push_back(cell);
    }
    return neighbours;
}

engine::OrderedMap<NeighbourPosition, HexagonGame*> WayFinder::GetNeighboursDict(const HexagonGame& tile) {
    engine::OrderedMap<NeighbourPosition, HexagonGame*> neighbours;
    const LevelGenerator* generator = LevelGenerator::Instance();
    if (!generator) return neighbours;
    for (const auto& link : tile.hexagon().neighbourDictionary) {
        if (HexagonGame* cell = generator->GetHexagonFromIndex(link.index)) neighbours[link.position] = cell;
    }
    return neighbours;
}

// Breadth first over ways, as the fringe of ways would be grown one step at a time; the ways are kept as
// links back to the step before, so that no way is copied.
WayFinder::Way WayFinder::FindWay(std::vector<Way> fringe, std::vector<HexagonGame*> visisted,
                                  const HexagonGame* target) {
    struct Step {
        HexagonGame* cell;
        int before;  // -1 at the start of a way
    };
    std::vector<Step> steps;
    std::vector<int> current;  // the ends of the fringe's ways
    for (const Way& way : fringe) {
        int before = -1;
        for (HexagonGame* cell : way) {
            steps.push_back({cell, before});
            before = static_cast<int>(steps.size()) - 1;
        }
        if (before >= 0) current.push_back(before);
    }
    std::unordered_set<const HexagonGame*> seen(visisted.begin(), visisted.end());

    const auto wayTo = [&steps](int end) {
        Way way;
        for (int at = end; at >= 0; at = steps[static_cast<size_t>(at)].before)
            way.push_back(steps[static_cast<size_t>(at)].cell);
        std::ranges::reverse(way);
        return way;
    };

    std::vector<int> next;
    while (!current.empty()) {
        next.clear();
        for (const int end : current) {
            HexagonGame* last = steps[static_cast<size_t>(end)].cell;
            if (last == target) return wayTo(end);
            if (!last->IsAccessible(false)) continue;
            for (HexagonGame* neighbour : GetNeighbours(*last)) {
                if (!seen.insert(neighbour).second) continue;
                steps.push_back({neighbour, end});
                next.push_back(static_cast<int>(steps.size()) - 1);
            }
        }
        std::swap(current, next);
    }
    return {};
}

std::vector<HexagonGame*> WayFinder::FindConnectedTaskTiles(const std::vector<HexagonGame*>& fringe,
                                                            std::vector<HexagonGame*> visisted,
                                                            int tasksToFree) {
    std::vector<HexagonGame*> taken;
    for (const HexagonGame* cell : fringe) {
        for (HexagonGame* neighbour : GetNeighbours(*cell)) {
            if (std::ranges::find(visisted, neighbour) != visisted.end()) continue;
            if (neighbour->hexagonSave().taskFinished) continue;
            if (tasksToFree <= 0) return taken;
            taken.push_back(neighbour);
            --tasksToFree;
        }
    }
    if (taken.empty()) return taken;
    visisted.insert(visisted.end(), taken.begin(), taken.end());
    std::vector<HexagonGame*> further = FindConnectedTaskTiles(taken, std::move(visisted), tasksToFree);
    taken.insert(taken.end(), further.begin(), further.end());
    return taken;
}

}  // namespace emberlore
