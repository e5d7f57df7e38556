#pragma once

#include <string>
#include <vector>

#include "shared/enemy.h"
#include "shared/map_level.h"
#include "world/level.h"
#include "world/map_template.h"
#include "world/quests/quest.h"

namespace emberlore::areas {

// What is shipped for one area.
struct AreaContent {
    MapLevel area;
    MapJson map;
    std::vector<Enemy> enemies;
    // An area gets its quest list with its story; until then it has none.
    bool hasQuestList = false;
    std::vector<QuestPtr> quests;  // read as the game reads them
    std::string questListFault;    // why the list does not parse, which leaves it empty

    // The level as the game builds it.
    Level Build() const;
    // Null for a cell without an enemy.
    const Enemy* EnemyOn(const Hexagon& cell) const;
};

// These read from a content folder, and throw when a file is missing or malformed.
std::vector<Enemy> ReadEnemies(const std::string& folder, MapLevel area);
// Fills in the area's quest list, which may be missing or not parse.
void ReadQuests(const std::string& folder, AreaContent& content);
// All ten, by area number.
std::vector<AreaContent> ReadWorld(const std::string& folder);

std::string TemplateFile(const std::string& folder, MapLevel area);

}  // namespace emberlore::areas
