#pragma once

#include <memory>

#include "frame/widgets/hit_streak.h"
#include "hero/hero_hooks.h"
#include "items/boni.h"
#include "items/bonus_info.h"

namespace emberlore {

// The hero's bonuses, read from "playerBoni" on first use and kept until Clear. Each getter gives a fresh
// view over the record; buying through it writes the record and saves it.
class BonusManager {
public:
    static Boni& PlayerBoni();
    // A missing, empty or null text gives a new record; so does one that is no JSON object, which is logged
    // in full first, as the next purchase writes over it.
    static Boni LoadBoni();
    // Rebuilds the hero's derived character, then stores the record.
    static void SaveBoni();
    // For a new game and a save import.
    static void Clear();

    static ArmorBonusInfo GetArmorInfo();
    static ArmorGoldBonusInfo GetGoldArmorInfo();
    static LuckBonusInfo GetLuckInfo();
    static CharismaBonusInfo GetCharismaInfo();
    static WeaponTrainingBonusInfo GetWeaponTrainingInfo();
    static BlessingBonusInfo GetBlessingInfo();
    static ExpBoostInfo GetExpBoostInfo();
    static LuckBoostInfo GetLuckBoostInfo();
    static SecondHitChanceInfo GetSecondHitChanceInfo();

    // What the hero's merchant-perk stage adds.
    static MerchantPerks GetMerchantPerks();
    // The hit-streak counter's stock, read afresh on every call.
    static std::shared_ptr<SecondHitChances> SecondHitChanceStock();
};

}  // namespace emberlore
