#pragma once

#include <vector>

#include "areas/terrain.h"
#include "shared/enemy.h"

namespace emberlore::areas {

// The enemy code of every cell: the plan's blockades and posts, a guard at each chokepoint, and the dwellers
// of the regions spread over the rest. Throws when the plan names an enemy that is not in the list.
std::vector<int> PlaceEnemies(const AreaPlan& plan, const Terrain& terrain,
                              const std::vector<Enemy>& enemies);

// The enemy-level value of every cell, counted from 1.
std::vector<int> GradeLevels(const AreaPlan& plan, const Terrain& terrain);

}  // namespace emberlore::areas
