#include "habits/habit_hooks.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "frame/preference_keys.h"

namespace emberlore {

void AddToPurse(int gold) {
    prefs::kPlayerGold.Set(engine::SaturateToInt(static_cast<double>(prefs::kPlayerGold.Get()) + gold));
}

void RewardMoneyWithoutPanel(engine::GameObject&, int gold, const std::string& text) {
    AddToPurse(gold);
    engine::Log::Info(fmt::format("{} {} gold", text, gold));
}

}  // namespace emberlore
