#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"

namespace engine {
class GameObject;
}

namespace emberlore {

// Adds gold to "playerGold", stopping at the ends of int.
void AddToPurse(int gold);
// Puts the gold in the purse and says so in the log, showing nothing.
void RewardMoneyWithoutPanel(engine::GameObject& canvas, int gold, const std::string& text);

// What the habits ask of the parts of the game beside them. The program puts in those that exist.
struct HabitHooks {
    // Pays the daily gold of the habits on a reward panel under canvas, which stores it in "playerGold".
    // Until the reward panel is there, the gold goes to the purse with a line in the log.
    std::function<void(engine::GameObject& canvas, int gold, const std::string& text)> rewardMoney =
        RewardMoneyWithoutPanel;
};

inline HabitHooks& HabitServices() {
    return engine::Service<HabitHooks>();
}

}  // namespace emberlore
