/*
 * Turns the number layers of a map template into a list of linked hexagons, with BuildLevel as the
 * entry point. MakeCells appends a cell for each grid position that holds a tile, LinkCells joins
 * neighbouring cells, AddHull rings certain areas with extra cells, and PlaceSignposts turns cells
 * into transitions to other areas. The steps share one Level and each reads what the earlier ones
 * left in it, so their order matters. Links are stored as cell indices, not addresses, so the list
 * may grow between steps.
 */
#include "world/level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "frame/app_version.h"
#include "frame/utility.h"

namespace emberlore {

namespace {

// A negative row or column, as found just outside the grid, wraps around in the cast, which is
// well defined for size_t. Equal hashes only cost time, since the containers still compare the
// positions. Row 2, column 5 gives 2 * 8191 + 5 = 16387.
struct GridHash {
    size_t operator()(GridPosition at) const {
        return static_cast<size_t>(at.row) * 8191 + static_cast<size_t>(at.column);
    }
};

void ReportFault(int area, const std::string& fault) {
    engine::Log::Error(fmt::format("Map template {}: {}", area_paths::MapTemplate(area), fault));
}

// A layer's value for every grid position; what the template lacks reads as 0.
class GridLayer {
public:
    // Stands in for an optional layer: its size is 0, it reads as 0 everywhere and nothing is
    // logged.
    GridLayer() = default;
    GridLayer(int area, const MapJson& map, size_t layer) {
        if (layer >= map.layers.size()) {
            ReportFault(area, fmt::format("layer {} is missing", layer));
            return;
        }
        const size_t positions = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
        values_ = map.layers[layer].data;
        if (values_.size() < positions) {
            ReportFault(area, fmt::format("layer {} has {} of {} values", layer, values_.size(), positions));
        }
        // Surplus values are cut off, so size() never exceeds width times height. The span does
        // not own the values; the map has to outlive the layer.
        values_ = values_.first(std::min(values_.size(), positions));
    }

    int size() const { return static_cast<int>(values_.size()); }
    int operator[](int position) const {
        return position < size() ? values_[static_cast<size_t>(position)] : 0;
    }
    int Highest() const { return values_.empty() ? 0 : std::max(0, std::ranges::max(values_)); }

private:
    std::span<const int> values_;
};

// The result is a place in the enemy list, not an id: with the ids 4 and 7 in the list, code 7
// gives 1. A code that no enemy has counts as no enemy.
int EnemyIndexOf(int code, std::span<const Enemy> enemies) {
    if (code == MapJson::kBlockadeCode) return Hexagon::kBlockade;
    if (code < 1 || code == MapJson::kCityCode) return Hexagon::kNoEnemy;
    const auto enemy = std::ranges::find(enemies, code, &Enemy::id);
    return enemy == enemies.end() ? Hexagon::kNoEnemy : static_cast<int>(enemy - enemies.begin());
}

void MakeCells(Level& level, const MapJson& map, std::span<const Enemy> enemies,
               std::span<const CellType> tileTypes) {
    const int area = level.LevelIndex;
    const GridLayer tiles(area, map, MapJson::kTileLayer);
    const GridLayer codes(area, map, MapJson::kEnemyLayer);
    const GridLayer enemyLevels =
        map.layers.size() > MapJson::kLevelLayer ? GridLayer(area, map, MapJson::kLevelLayer) : GridLayer();
    // The reference and the cells' entries are both lowered by one before scaling: with a highest
    // entry of 5 the reference is 4, and an entry of 3 goes in as 2. Without the layer both are
    // -1.
    const int reference = enemyLevels.Highest() - 1;

    int unknownTiles = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        // Tile number 1 is image 0. A number of 0 or less is a gap that gets no cell, so a cell's
        // place in level.hexagons can be lower than its index.
        const int imageNumber = std::max(tiles[i], 0) - 1;
        if (imageNumber < 0) continue;
        // The index is the grid position: with 10 columns, position 23 is row 2, column 3. The
        // type stays impassable if the tile number turns out to be unknown.
        Hexagon cell{.type = CellType::impassable,
                     .imageNumber = imageNumber,
                     .row = i / level.columns,
                     .column = i % level.columns,
                     .index = i};
        cell.enemyLevelBasis =
            Utility::MapToScale(level.minLevel, level.maxLevel, reference, std::max(enemyLevels[i], 0) - 1);
        if (imageNumber < std::ssize(tileTypes)) {
            cell.type =
                codes[i] == MapJson::kCityCode ? CellType::city : tileTypes[static_cast<size_t>(imageNumber)];
            cell.enemyIndex = EnemyIndexOf(codes[i], enemies);
        } else {
            ++unknownTiles;
        }
        level.hexagons.push_back(cell);
    }
    if (unknownTiles > 0) {
        ReportFault(area,
                    fmt::format("{} cells have an unknown tile number and are impassable", unknownTiles));
    }
}

// Links each of the cells to its neighbours among them, in the order of the list.
void LinkCells(std::span<Hexagon* const> cells) {
    std::unordered_map<GridPosition, size_t, GridHash> placeInList(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) placeInList.emplace(cells[i]->Position(), i);

    std::vector<std::pair<size_t, NeighbourPosition>> found;
    for (Hexagon* cell : cells) {
        found.clear();
        for (NeighbourPosition direction : kNeighbourPositions) {
            const auto neighbour = placeInList.find(cell->Position().Neighbour(direction));
            if (neighbour != placeInList.end()) found.emplace_back(neighbour->second, direction);
        }
        std::ranges::sort(found);
        for (const auto& [place, direction] : found) cell->SetNeighbour(cells[place]->index, direction);
    }
}

// Every cell before linking; after it, those along the border and the gaps.
std::vector<Hexagon*> CellsLackingNeighbours(Level& level) {
    std::vector<Hexagon*> cells;
    for (Hexagon& cell : level.hexagons) {
        if (cell.neighbourDictionary.size() < kNeighbourPositions.size()) cells.push_back(&cell);
    }
    return cells;
}

// The hull is gathered apart because growing level.hexagons would invalidate the pointers the loop
// runs over. For the same reason the open cells are looked up anew before the second linking,
// which joins the hull to the border and to itself.
void AddHull(Level& level) {
    std::vector<Hexagon> hull;
    std::unordered_set<GridPosition, GridHash> taken;
    for (const Hexagon* edge : CellsLackingNeighbours(level)) {
        for (Hexagon& candidate : edge->CreateMissingNeighbours()) {
            // A free position beside several border cells is offered by each of them; the first
            // offer is kept.
            if (!taken.insert(candidate.Position()).second) continue;
            // Hull indices run -1, -2, -3 and so on, which cannot clash with the template's cells,
            // whose indices start at 0.
            candidate.index = -1 - static_cast<int>(hull.size());
            hull.push_back(candidate);
        }
    }
    level.hexagons.insert(level.hexagons.end(), hull.begin(), hull.end());
    LinkCells(CellsLackingNeighbours(level));
}

// A signpost belongs to the cell whose index equals its id; if no cell has that index, it is
// passed over without a log entry.
void PlaceSignposts(Level& level, const MapJson& map) {
    if (map.layers.size() <= MapJson::kSignpostLayer) {
        ReportFault(level.LevelIndex, fmt::format("layer {} is missing", MapJson::kSignpostLayer));
        return;
    }
    for (const MapLayerObjectJson& signpost : map.layers[MapJson::kSignpostLayer].objects) {
        const std::optional<int> target = signpost.TargetArea();
        const auto cell = std::ranges::find(level.hexagons, signpost.id, &Hexagon::index);
        if (!target) {
            ReportFault(level.LevelIndex, fmt::format("signpost \"{}\" names no area", signpost.name));
        } else if (cell != level.hexagons.end()) {
            cell->MakeToTransitionHexagon(*target);
        }
    }
}

}  // namespace

Level BuildLevel(int area, const MapJson& map, std::span<const Enemy> enemies,
                 std::span<const CellType> tileTypeAssignments) {
    Level level(area);
    if (map.width <= 0 || map.height <= 0) {
        // Without a version the empty map is built again at the next load.
        ReportFault(area, "the grid has no size");
        return level;
    }
    level.versionNumber = kGameVersion;
    level.columns = map.width;
    level.rows = map.height;
    level.tileWidth = map.tileWidth;
    level.tileHeight = map.tileHeight;
    level.minLevel = map.properties.level;
    // A template with level 5 and maxLevel 0 gets 5 for both, so the range never runs backwards.
    level.maxLevel = std::max(level.minLevel, map.properties.maxLevel);

    // MakeCells divides by level.columns and scales between minLevel and maxLevel, so these are
    // set by now. The linking then takes in every cell, as none has neighbours yet, and AddHull
    // depends on it: it knows the border by its missing links.
    MakeCells(level, map, enemies, tileTypeAssignments);
    LinkCells(CellsLackingNeighbours(level));
    if (HasHull(area)) AddHull(level);
    PlaceSignposts(level, map);
    return level;
}

bool HasHull(int area) {
    using enum MapLevel;
    constexpr std::array kAreasWithHull = {vale, meadows, forrest, city, island};
    return std::ranges::count(kAreasWithHull, static_cast<MapLevel>(area)) > 0;
}

}  // namespace emberlore
