/*
 * Works out what a bonus gives, what its next tier costs and how long a boost still runs. The
 * views calculate on their own copies of the numbers; a purchase or a use changes the copy first
 * and then hands the new count to a callback, which does the storing. Boosts are the exception in
 * shape: a list of dated records is first folded into one running boost.
 */
#include "items/bonus_info.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "hero/difficulty.h"

namespace emberlore {

// NextPrice and NextMinLevel depend on Value, so read them before this call; afterwards they
// describe the tier after the one bought.
void BonusInfo::BuyNext() {
    if (IsMaxed()) return;
    ++Value;
    BuyCallback(Value);
}

int BonusInfo::GetTotalBonus() const {
    return Value * BonusPerValue;
}

int BonusInfo::GetNextTierBonus() const {
    return (Value + 1) * BonusPerValue;
}

bool BonusInfo::HasMinLevel() const {
    return prefs::kPlayerLevel.Get() >= NextMinLevel();
}

int ArmorBonusInfo::NextPrice() const {
    return Constants::GetScaledGold(1000, 15);
}

int ArmorGoldBonusInfo::NextPrice() const {
    return Constants::GetScaledGold(2500, 40);
}

// Scaled by the level the next tier requires, not by the hero's own: level 5 for the first tier,
// 100 for the twentieth.
int LuckBonusInfo::NextPrice() const {
    return Constants::GetScaledGold(300 * (Value / kMaxTiers) + 300, NextMinLevel());
}

int CharismaBonusInfo::NextPrice() const {
    return Constants::GetScaledGold(300 * (Value / kMaxTiers) + 300, NextMinLevel());
}

// Without tiers the bonus is exactly 0, whatever the curve would give for 0.
int WeaponTrainingBonusInfo::GetTotalBonus() const {
    return Value == 0 ? 0 : GetBonusWithDifficulty(Value);
}

int WeaponTrainingBonusInfo::GetNextTierBonus() const {
    return GetBonusWithDifficulty(Value + 1);
}

int WeaponTrainingBonusInfo::NextPrice() const {
    return Constants::GetScaledGold(DefinedPrice(), Value);
}

// An item bonus of 20 percent makes the factor 1.2; a curve value of 12 then becomes 14.4, and the
// cast cuts it to 14.
int WeaponTrainingBonusInfo::GetBonusWithDifficulty(int tiers) const {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    const float factor = 1.0f + difficulty.GetItemBonus(difficulty.Level()) / 100.0f;
    return static_cast<int>(
        factor * static_cast<float>(Constants::GetScaleWithMax(static_cast<float>(tiers), DefinedScaling())));
}

BoostBonus SupportBonusInfo::GetActiveBoost(std::vector<BoostBonus> values, engine::DateTime now) {
    if (values.empty()) return {};
    // Joining looks only at the boost before, so the list must be in date order; the sort works on
    // the by-value copy and leaves the record alone.
    std::ranges::stable_sort(values, {}, &BoostBonus::date);
    BoostBonus active = values.front();
    for (size_t i = 1; i < values.size(); ++i) {
        const BoostBonus& item = values[i];
        const double gap =
            std::chrono::duration<double, std::ratio<60>>(item.ActiveUntil() - active.ActiveUntil()).count();
        if (gap > active.duration) {
            active = item;
        } else {
            // A joined boost starts where the running one ends. Two of 60 minutes from 10:00 and
            // 10:30 end 30 minutes apart, so the second counts from 11:00 and the pair lasts until
            // 12:00, at the higher value. Had the second started at 12:30, the ends would be 150
            // minutes apart and it would replace the first.
            active = BoostBonus{active.ActiveUntil(), item.duration, std::max(active.value, item.value)};
        }
    }
    return active.ActiveUntil() > now ? active : BoostBonus{};
}

// 61 minutes count as 2 hours; a time already past gives 0, never a negative number.
int SupportBonusInfo::HoursLeft(engine::DateTime now) const {
    const double hours = std::chrono::duration<double, std::ratio<3600>>(ActiveUntil - now).count();
    return hours > 0 ? static_cast<int>(std::ceil(hours)) : 0;
}

std::string ExpBoostInfo::BonusText() const {
    return GameTexts::SupportBonusInfo::HLeft2.Format(HoursLeft(engine::Clock::Current().LocalNow()));
}

std::string LuckBoostInfo::BonusText() const {
    return GameTexts::SupportBonusInfo::HLeft.Format(HoursLeft(engine::Clock::Current().LocalNow()));
}

// Replaces the tier step of the base class: no maximum is checked, and the callback gets the new
// total, not the five added.
void SecondHitChanceInfo::BuyNext() {
    Value += secondHitBonusValue;
    BuyCallback(Value);
}

std::string SecondHitChanceInfo::BonusText() const {
    return GameTexts::SupportBonusInfo::Left.Format(Value);
}

void SecondHitChanceInfo::UseSecondHitChance() {
    if (Value <= 0) return;
    --Value;
    UseCallback(Value);
}

}  // namespace emberlore
