#pragma once

#include <algorithm>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "shared/enemy.h"
#include "world/level_builder.h"
#include "world/map_template.h"

namespace testing_support {

// The vale's cell beside the start whose enemy a fresh game meets first, and that enemy, read from the
// shipped content as a game run builds them.
struct ValeGuard {
    ValeGuard() {
        using namespace emberlore;
        const engine::FileSystem files;
        const auto map = engine::json::Read<MapJson>(files.ReadAll("content/JSON/Tilemaps/map_00.json"));
        const auto enemies =
            engine::json::Read<std::vector<Enemy>>(files.ReadAll("content/JSON/Enemies/enemies_00.json"));
        const Level level = BuildLevel(0, map, enemies, TileTypeAssignments());
        const Hexagon* start = nullptr;
        for (const Hexagon& cell : level.hexagons) {
            if (cell.type == CellType::signpost && (!start || cell.travelTo < start->travelTo)) start = &cell;
        }
        for (const int next : start->Neighbours()) {
            const auto cell = std::ranges::find(level.hexagons, next, &Hexagon::index);
            if (cell != level.hexagons.end() && cell->enemyIndex >= 0) {
                index = next;
                enemyId = enemies.at(static_cast<size_t>(cell->enemyIndex)).id;
            }
        }
    }
    int index = -1;
    int enemyId = -1;
};

}  // namespace testing_support
