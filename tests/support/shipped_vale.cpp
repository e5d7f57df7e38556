/*
 * Builds the first level from the shipped map and enemy files, then indexes its cells and picks
 * the start. The index and start point into level.hexagons, so that container must not be changed
 * afterwards.
 */
#include "support/shipped_vale.h"

#include <stdexcept>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "shared/tile_set.h"
#include "world/map_template.h"

namespace testing_support {

using emberlore::CellType;
using emberlore::Hexagon;

ShippedVale::ShippedVale() {
    const engine::FileSystem files;
    const auto map =
        engine::json::Read<emberlore::MapJson>(files.ReadAll("content/JSON/Tilemaps/map_00.json"));
    enemies = engine::json::Read<std::vector<emberlore::Enemy>>(
        files.ReadAll("content/JSON/Enemies/enemies_00.json"));
    level = emberlore::BuildLevel(0, map, enemies, emberlore::TileTypeAssignments());
    for (const Hexagon& cell : level.hexagons) {
        byIndex_[cell.index] = &cell;
        // Signposts with targets 3, 1 and 2 leave the one with 1; on a tie the earlier cell stays.
        if (cell.type == CellType::signpost && (!start || cell.travelTo < start->travelTo)) start = &cell;
    }
    if (!start) throw std::runtime_error("the shipped vale has no signpost to start on");
}

const Hexagon* ShippedVale::Cell(int index) const {
    const auto found = byIndex_.find(index);
    return found == byIndex_.end() ? nullptr : found->second;
}

int ShippedVale::StartGuard() const {
    for (const int next : start->Neighbours()) {
        // Yields the cell's index, not the enemy's. Neighbours the vale lacks come back null and
        // are passed over.
        if (const Hexagon* cell = Cell(next); cell && cell->enemyIndex >= 0) return next;
    }
    return -1;
}

}  // namespace testing_support
