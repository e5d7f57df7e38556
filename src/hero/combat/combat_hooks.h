#pragma once

#include <functional>

#include "engine/core/service.h"

namespace emberlore {

class Enemy;

// What the fight asks of the item controller, which stands above it: the loot rolls of a won fight. The
// program puts in the item controller's answers (src/app/services_hookup.cpp); a fight alone, as in some
// tests, pays nothing and drops nothing.
struct CombatHooks {
    // The gold of a won fight.
    std::function<int(int luck, int level)> rollMoneyReward = [](int, int) { return 0; };
    // A chance test on the item controller's source.
    std::function<bool(double probability, int luck)> roll = [](double, int) { return false; };
    // The rarity of an item drop, 0 for none.
    std::function<int(const Enemy& enemy, int luck)> rollForItem = [](const Enemy&, int) { return 0; };
};

inline CombatHooks& CombatServices() {
    return engine::Service<CombatHooks>();
}

}  // namespace emberlore
