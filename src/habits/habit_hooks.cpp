#include "habits/habit_hooks.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "frame/preference_keys.h"
#include "world/reward_controller.h"

namespace emberlore {

void AddToPurse(int gold) {
    prefs::kPlayerGold.Set(engine::SaturateToInt(static_cast<double>(prefs::kPlayerGold.Get()) + gold));
}

void RewardMoneyOnPanel(engine::GameObject& canvas, int gold, const std::string& text) {
    RewardController* panel = RewardController::OpenRewardPanel(&canvas, false);
    if (panel) {
        panel->RewardMoney(gold, text, false);
        return;
    }
    AddToPurse(gold);
    engine::Log::Warning(
        fmt::format("{}: no reward panel could open; {} gold go straight to the purse", text, gold));
}

}  // namespace emberlore
