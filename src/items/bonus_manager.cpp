/*
 * Keeps the hero's bonus record in memory and connects it to the views that show and sell it. The
 * first access loads the record from the preferences; each getter copies the numbers it needs into
 * a view and gives it a callback. Buying through the view runs that callback, which changes the
 * cached record, lets the hero update and saves the whole record. Clear drops the cache, so the
 * next access loads again.
 */
#include "items/bonus_manager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/clock.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/char_controller.h"
#include "items/item_controller.h"

namespace emberlore {

namespace {

// An unset optional means not loaded yet, while a default record means loaded and empty, so an
// empty text is not read again on each access.
struct Cache {
    std::optional<Boni> boni;
};

// Writes one change into the cached record and saves it.
template <class Change>
std::function<void(int)> Store(Change change) {
    // The record is looked up when the callback runs, not when the view is made, so a view that
    // outlives Clear still reaches the current record. The number it writes comes from the view's
    // own copy; take a fresh view for each purchase.
    return [change](int newValue) {
        change(BonusManager::PlayerBoni(), newValue);
        BonusManager::SaveBoni();
    };
}

// Appends even while another boost runs; the joining is left to GetActiveBoost when the list is
// read.
void AddBoost(std::vector<BoostBonus>& boosts, int value) {
    boosts.push_back({engine::Clock::Current().LocalNow(), ItemServices().boostDurationInMinutes(), value});
}

// Holds no count of its own: each call goes through a new view, so a chance bought or spent
// elsewhere shows at once.
class StoredSecondHitChances final : public SecondHitChances {
public:
    int Value() const override { return BonusManager::GetSecondHitChanceInfo().Value; }
    void UseSecondHitChance() override { BonusManager::GetSecondHitChanceInfo().UseSecondHitChance(); }
};

}  // namespace

// The reference points into the cache and must not be kept past Clear.
Boni& BonusManager::PlayerBoni() {
    std::optional<Boni>& boni = engine::Service<Cache>().boni;
    if (!boni) boni = LoadBoni();
    return *boni;
}

Boni BonusManager::LoadBoni() {
    const std::string text = prefs::kPlayerBoni.Get();
    if (text.empty()) return {};
    try {
        return Boni::ReadTolerantly(text);
    } catch (const std::exception& error) {
        // Loading leaves the stored text alone; only SaveBoni overwrites it, so the log holds the
        // old text before it can be lost.
        engine::Log::Warning(fmt::format(
            "The bonuses are unreadable ({}); the next purchase replaces this text: {}", error.what(), text));
        return {};
    }
}

void BonusManager::SaveBoni() {
    // Without a hero controller the update is skipped, but the record is still saved.
    if (auto* hero = Utility::GetGameControllerComponent<CharController>()) hero->UpdateAttributeValues();
    prefs::kPlayerBoni.Set(engine::json::Write(PlayerBoni()));
}

// Touches only the memory: the stored text stays and is read again on the next access, and changes
// not yet saved are gone.
void BonusManager::Clear() {
    engine::Service<Cache>().boni.reset();
}

ArmorBonusInfo BonusManager::GetArmorInfo() {
    ArmorBonusInfo info(PlayerBoni().hasArmor);
    // Owning armor is a flag, so the count passed in is ignored.
    info.BuyCallback = Store([](Boni& boni, int) { boni.hasArmor = true; });
    return info;
}

ArmorGoldBonusInfo BonusManager::GetGoldArmorInfo() {
    ArmorGoldBonusInfo info(PlayerBoni().hasGoldArmor);
    info.BuyCallback = Store([](Boni& boni, int) { boni.hasGoldArmor = true; });
    return info;
}

LuckBonusInfo BonusManager::GetLuckInfo() {
    LuckBonusInfo info(PlayerBoni().luckBonus);
    info.BuyCallback = Store([](Boni& boni, int value) { boni.luckBonus = value; });
    return info;
}

CharismaBonusInfo BonusManager::GetCharismaInfo() {
    CharismaBonusInfo info(PlayerBoni().charismaBonus);
    info.BuyCallback = Store([](Boni& boni, int value) { boni.charismaBonus = value; });
    return info;
}

WeaponTrainingBonusInfo BonusManager::GetWeaponTrainingInfo() {
    WeaponTrainingBonusInfo info(PlayerBoni().weaponTrainingBonus);
    info.BuyCallback = Store([](Boni& boni, int value) { boni.weaponTrainingBonus = value; });
    return info;
}

BlessingBonusInfo BonusManager::GetBlessingInfo() {
    BlessingBonusInfo info(PlayerBoni().blessingBonus);
    info.BuyCallback = Store([](Boni& boni, int value) { boni.blessingBonus = value; });
    return info;
}

// Here Value is the strength of the running boost, not a tier count. With 50 running, BuyNext
// passes 51, which the callback ignores: it appends a new boost of fixed strength. The view's end
// time stays as it was, so the longer run shows only in a fresh view.
ExpBoostInfo BonusManager::GetExpBoostInfo() {
    ExpBoostInfo info(
        SupportBonusInfo::GetActiveBoost(PlayerBoni().expBoosts, engine::Clock::Current().LocalNow()));
    info.BuyCallback =
        Store([](Boni& boni, int) { AddBoost(boni.expBoosts, SupportBonusInfo::expBonusValue); });
    return info;
}

LuckBoostInfo BonusManager::GetLuckBoostInfo() {
    LuckBoostInfo info(
        SupportBonusInfo::GetActiveBoost(PlayerBoni().luckBoosts, engine::Clock::Current().LocalNow()));
    info.BuyCallback =
        Store([](Boni& boni, int) { AddBoost(boni.luckBoosts, SupportBonusInfo::luckBonusValue); });
    return info;
}

SecondHitChanceInfo BonusManager::GetSecondHitChanceInfo() {
    SecondHitChanceInfo info(PlayerBoni().secondHitChances);
    info.BuyCallback = Store([](Boni& boni, int value) { boni.secondHitChances = value; });
    // Buying and spending both report the new total, so one writer serves both: from 6 chances,
    // spending stores 5 and buying stores 11.
    info.UseCallback = info.BuyCallback;
    return info;
}

// The boosts are judged at the moment of the call, and one that has run out counts as 0; call
// again to notice that a boost has ended.
MerchantPerks BonusManager::GetMerchantPerks() {
    return {.luckBonus = GetLuckInfo().GetTotalBonus(),
            .charismaBonus = GetCharismaInfo().GetTotalBonus(),
            .weaponTraining = GetWeaponTrainingInfo().GetTotalBonus(),
            .experienceBoost = GetExpBoostInfo().Value,
            .luckBoost = GetLuckBoostInfo().Value,
            .blessingBonus = GetBlessingInfo().GetTotalBonus()};
}

std::shared_ptr<SecondHitChances> BonusManager::SecondHitChanceStock() {
    return std::make_shared<StoredSecondHitChances>();
}

}  // namespace emberlore
