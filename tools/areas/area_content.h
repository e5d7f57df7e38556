#pragma once

#include <string>
#include <vector>

#include "shared/enemy.h"
#include "shared/map_level.h"
#include "world/level.h"
#include "world/map_template.h"

namespace emberlore::areas {

// What is shipped for one area.
struct AreaContent {
    MapLevel area;
    MapJson map;
    std::vector<Enemy> enemies;

    // The level as the game builds it.
    Level Build() const;
    // Null for a cell without an enemy.
    const Enemy* EnemyOn(const Hexagon& cell) const;
};

// These read from a content folder, and throw when a file is missing or malformed.
std::vector<Enemy> ReadEnemies(const std::string& folder, MapLevel area);
// All ten, by area number.
std::vector<AreaContent> ReadWorld(const std::string& folder);

std::string TemplateFile(const std::string& folder, MapLevel area);

}  // namespace emberlore::areas
