#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"

namespace engine {
class GameObject;
}

namespace emberlore {

// Pays the gold on a reward panel under canvas, which stores it in "playerGold"; straight to the purse, with
// a warning, when no panel can open.
void RewardMoneyOnPanel(engine::GameObject& canvas, int gold, const std::string& text);

// Where the habits' daily gold is shown; tests put in their own.
struct HabitHooks {
    std::function<void(engine::GameObject& canvas, int gold, const std::string& text)> rewardMoney =
        RewardMoneyOnPanel;
};

inline HabitHooks& HabitServices() {
    return engine::Service<HabitHooks>();
}

}  // namespace emberlore
