#include "world/way_finder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "world/hexagon_game.h"
#include "world/level.h"
#include "world/level_generator.h"

namespace emberlore {

namespace {

// A level's cells by index, taken as the scene takes them: a cell of type none is left out, and of two cells
// with one index the first counts. The template's cells are numbered by grid place from 0 and the hull from
// -1 down, so a table from the lowest index to the highest is dense; the cells of a saved map numbered far
// apart that do not fit in it are looked up one by one.
class CellsByIndex {
public:
    explicit CellsByIndex(const Level& level) : cells_(level.hexagons) {
        const auto count = static_cast<int64_t>(cells_.size());
        int64_t highest = -1;
        for (const Hexagon& cell : cells_) {
            if (cell.type == CellType::none) continue;
            lowest_ = std::min<int64_t>(lowest_, cell.index);
            highest = std::max<int64_t>(highest, cell.index);
        }
        lowest_ = std::max(lowest_, -count);
        table_.assign(static_cast<size_t>(std::clamp<int64_t>(highest - lowest_ + 1, 0, 16 * count + 64)),
                      nullptr);
        for (const Hexagon& cell : cells_) {
            if (cell.type == CellType::none) continue;
            if (const auto slot = SlotOf(cell.index)) {
                if (!table_[*slot]) table_[*slot] = &cell;
            } else {
                strays_.push_back(&cell);
            }
        }
    }

    const Hexagon* Find(int index) const {
        if (const auto slot = SlotOf(index)) return table_[*slot];
        const auto stray = std::ranges::find(strays_, index, &Hexagon::index);
        return stray == strays_.end() ? nullptr : *stray;
    }

    // The cell's place in the level, below CellCount().
    size_t Place(const Hexagon& cell) const { return static_cast<size_t>(&cell - cells_.data()); }
    size_t CellCount() const { return cells_.size(); }

    // Calls visit with each cell that the cell's links name, in link order.
    template <class Visit>
    void ForEachNeighbour(const Hexagon& cell, const Visit& visit) const {
        for (const auto& link : cell.neighbourDictionary) {
            if (const Hexagon* neighbour = Find(link.index)) visit(*neighbour);
        }
    }

private:
    std::optional<size_t> SlotOf(int index) const {
        const int64_t slot = int64_t{index} - lowest_;
        if (slot < 0 || slot >= static_cast<int64_t>(table_.size())) return std::nullopt;
        return static_cast<size_t>(slot);
    }

    const std::vector<Hexagon>& cells_;
    int64_t lowest_ = 0;
    std::vector<const Hexagon*> table_;
    std::vector<const Hexagon*> strays_;
};

std::vector<int> ConnectedTaskTiles(const CellsByIndex& cells, const std::vector<int>& fringe,
                                    std::vector<int> visisted, int tasksToFree,
                                    const WayFinder::CellTest& isLocked) {
    std::vector<int> taken;
    bool spent = false;
    for (const int index : fringe) {
        const Hexagon* cell = cells.Find(index);
        if (!cell) continue;
        cells.ForEachNeighbour(*cell, [&](const Hexagon& neighbour) {
            if (spent || std::ranges::find(visisted, neighbour.index) != visisted.end()) return;
            if (!isLocked(neighbour)) return;
            if (tasksToFree <= 0) {
                spent = true;
                return;
            }
            taken.push_back(neighbour.index);
            --tasksToFree;
        });
        if (spent) return taken;
    }
    if (taken.empty()) return taken;
    visisted.insert(visisted.end(), taken.begin(), taken.end());
    std::vector<int> further = ConnectedTaskTiles(cells, taken, std::move(visisted), tasksToFree, isLocked);
    taken.insert(taken.end(), further.begin(), further.end());
    return taken;
}

}  // namespace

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
WayFinder::CellWay WayFinder::FindWay(const Level& level, std::vector<CellWay> fringe,
                                      std::vector<int> visisted, int target, const CellTest& mayEnter) {
    const CellsByIndex cells(level);
    struct Step {
        int cell;
        int before;  // -1 at the start of a way
    };
    std::vector<Step> steps;
    std::vector<int> current;  // the ends of the fringe's ways
    for (const CellWay& way : fringe) {
        int before = -1;
        for (const int cell : way) {
            steps.push_back({cell, before});
            before = static_cast<int>(steps.size()) - 1;
        }
        if (before >= 0) current.push_back(before);
    }
    std::vector<char> seen(cells.CellCount(), 0);
    for (const int index : visisted) {
        if (const Hexagon* cell = cells.Find(index)) seen[cells.Place(*cell)] = 1;
    }

    const auto wayTo = [&steps](int end) {
        CellWay way;
        for (int at = end; at >= 0; at = steps[static_cast<size_t>(at)].before)
            way.push_back(steps[static_cast<size_t>(at)].cell);
        std::ranges::reverse(way);
        return way;
    };

    std::vector<int> next;
    while (!current.empty()) {
        next.clear();
        for (const int end : current) {
            const int index = steps[static_cast<size_t>(end)].cell;
            if (index == target) return wayTo(end);
            const Hexagon* last = cells.Find(index);
            if (!last || !mayEnter(*last)) continue;
            cells.ForEachNeighbour(*last, [&](const Hexagon& neighbour) {
                if (std::exchange(seen[cells.Place(neighbour)], 1) != 0) return;
                steps.push_back({neighbour.index, end});
                next.push_back(static_cast<int>(steps.size()) - 1);
            });
        }
        std::swap(current, next);
    }
    return {};
}

WayFinder::Way WayFinder::FindWay(const std::vector<Way>& fringe, const std::vector<HexagonGame*>& visisted,
                                  const HexagonGame* target) {
    const LevelGenerator* generator = LevelGenerator::Instance();
    if (!generator || !target) return {};
    const auto indexOf = [](const HexagonGame* cell) { return cell->hexagon().index; };
    std::vector<CellWay> cellFringe;
    for (const Way& way : fringe) {
        CellWay& cellWay = cellFringe.emplace_back();
        std::ranges::transform(way, std::back_inserter(cellWay), indexOf);
    }
    std::vector<int> cellsVisited;
    std::ranges::transform(visisted, std::back_inserter(cellsVisited), indexOf);

    const CellWay found = FindWay(generator->level, std::move(cellFringe), std::move(cellsVisited),
                                  indexOf(target), [generator](const Hexagon& cell) {
                                      const HexagonGame* scene = generator->GetHexagonFromIndex(cell.index);
                                      return scene && scene->IsAccessible(false);
                                  });
    // Every cell of a way found was entered, or is the target, or came with the fringe: each has a scene
    // cell.
    Way way;
    way.reserve(found.size());
    for (const int index : found) way.push_back(generator->GetHexagonFromIndex(index));
    return way;
}

std::vector<int> WayFinder::FindConnectedTaskTiles(const Level& level, const std::vector<int>& fringe,
                                                   std::vector<int> visisted, int tasksToFree,
                                                   const CellTest& isLocked) {
    return ConnectedTaskTiles(CellsByIndex(level), fringe, std::move(visisted), tasksToFree, isLocked);
}

}  // namespace emberlore
