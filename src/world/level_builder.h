#pragma once

#include <span>
#include <vector>

#include "shared/enemy.h"
#include "world/level.h"
#include "world/map_template.h"

namespace emberlore {

// Builds an area's map from its template: cells, links, hull and signposts. Entry n - 1 of
// tileTypeAssignments is the type of tile number n. Whatever is wrong with the template is logged and left
// out.
Level BuildLevel(int area, const MapJson& map, std::span<const Enemy> enemies,
                 std::span<const CellType> tileTypeAssignments);

// Whether the area is ringed with impassable cells when it is built; the others bring their own border.
bool HasHull(int area);

}  // namespace emberlore
