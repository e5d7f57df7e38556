#pragma once

#include <map>
#include <set>
#include <vector>

#include "areas/area_content.h"
#include "areas/faults.h"

namespace emberlore::areas {

// What the quest rules need of an area's built map.
struct QuestGround {
    struct Cell {
        bool walkable = false;
        bool reachable = false;  // from the entry, blockades or not
        bool hasEnemy = false;
        bool hasBlockade = false;
        int level = 0;  // the enemy level basis, which a quest taken here gets
    };
    std::map<int, Cell> cells;  // by cell index
    std::set<int> placedEnemyIds;
    int clearingExp = 0;  // for beating every enemy of the map once
};

// The rules of one area's quest list; the rules on cells and enemies need its ground.
void CheckQuests(const AreaContent& content, const QuestGround* ground, Faults& faults);

// The vale's first quest, where the first tutorial sends the hero: offered on that cell, it hands him a plain
// weapon at its end.
void CheckFirstQuest(const AreaContent& vale, int firstStep, Faults& faults);

// The rules that span the areas' lists; each area's lines go to its own faults, which are in area order.
void CheckStory(const std::vector<AreaContent>& world, std::vector<Faults>& faults);

}  // namespace emberlore::areas
