#pragma once

#include <string>

namespace emberlore {

// A quest step that hands out gold or an item. Its reading from the quest files comes with the quests.
struct RewardActivity {
    std::string rarity;  // the item rarity as a decimal integer
    std::string kind;    // "money", "weapon", "armor" or another item kind
    int amount = 0;      // gold before scaling, for "money"

    // The gold at a quest level.
    int AdjustedAmount(int level) const;
};

}  // namespace emberlore
