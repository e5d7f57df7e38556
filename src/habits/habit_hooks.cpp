/*
 * Hands gold to a reward panel or, failing that, to the purse; the early return keeps the two ways
 * exclusive, so the same gold is not added twice.
 */
#include "habits/habit_hooks.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "frame/utility.h"
#include "world/reward_controller.h"

namespace emberlore {

void RewardMoneyOnPanel(engine::GameObject& canvas, int gold, const std::string& text) {
    RewardController* panel = RewardController::OpenRewardPanel(&canvas, false);
    if (panel) {
        panel->RewardMoney(gold, text, false);
        return;
    }
    Utility::AddToPurse(gold);
    engine::Log::Warning(
        fmt::format("{}: no reward panel could open; {} gold go straight to the purse", text, gold));
}

}  // namespace emberlore
