/*
 * Implements the merchant's offers: what they cost, what their button shows and what a press does.
 * SpecificInit writes texts and button state; where an offer has a condition of its own,
 * ButtonClick tests it again, since the state may have changed after the button was drawn. Offers
 * for gold pass BuyItem a callback that grants the goods and then reports through CallCallback,
 * while free offers act directly. Tier offers take price, level limit and purchase from a
 * BonusInfo fetched anew when needed. The potion count, the daily chest's ready time and the
 * current area are read from preferences rather than copied into the panels.
 */
#include "items/buy_panels.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/core/service.h"
#include "engine/platform/clock.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/widgets/hit_streak.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "items/bonus_manager.h"
#include "items/item_chose_panel.h"
#include "items/skin_collection.h"

namespace emberlore {

namespace {

// May return null; both callers test the result before they use it.
Menu* GetMenu() {
    return Utility::GetGameControllerComponent<Menu>();
}

}  // namespace

// --- potion ---

int PotPanel::DefinedGoldPrice() const {
    return Constants::GetScaledGold(45, prefs::kPlayerLevel.Get());
}

void PotPanel::SpecificInit() {
    SetBuyButtonPrice(true);
    // The label is a weak reference, so it is tested before each use and the count is simply not
    // shown without it.
    if (engine::ui::Text* label = potCountLabel.get()) label->text = std::to_string(prefs::kPlayerPots.Get());
}

void PotPanel::ButtonClick() {
    // The potion is granted inside the callback, not after the call, which ties it to BuyItem
    // going through with the purchase. The count is stored before CallCallback, so whoever is told
    // already reads the new number.
    BuyItem(GetDiscountedPrice(), [this] {
        prefs::kPlayerPots.Set(prefs::kPlayerPots.Get() + 1);
        if (engine::ui::Text* label = potCountLabel.get())
            label->text = std::to_string(prefs::kPlayerPots.Get());
        CallCallback();
    });
}

// --- chests ---

int TreasurePanel::DefinedGoldPrice() const {
    return Constants::GetScaledGold(GetDifficultyMultiplicator() * 400, GetCurrentItemLevel());
}

void TreasurePanel::SpecificInit() {
    SetBuyButtonPrice(true);
}

void TreasurePanel::ButtonClick() {
    BuyItem(GetDiscountedPrice(), [this] {
        // The -1 leaves the kind open, where ChooseKind passes the player's pick; 2 is the lowest
        // rarity.
        const ItemPtr item = RewardItem(-1, 2);
        CallCallback({.boughtItem = BoughtItem{item}});
    });
}

int SpecialTreasurePanel::DefinedGoldPrice() const {
    // The base is 450 against the plain chest's 400, the surcharge for choosing the kind. With a
    // multiplicator of 2 the two bases are 900 and 800 before scaling by level.
    return Constants::GetScaledGold(GetDifficultyMultiplicator() * 450, GetCurrentItemLevel());
}

void SpecialTreasurePanel::SpecificInit() {
    SetBuyButtonPrice(true);
}

void SpecialTreasurePanel::ButtonClick() {
    PlaySound(false);
    // A second press does nothing while a chooser is open. The gold is only checked here, so that
    // a player who cannot pay is not asked to choose.
    if (ItemChosePanel::Open() || !HasGold(GetDiscountedPrice())) return;
    ItemChosePanel::Initialize(itemChosePanel, MenuCanvas(),
                               [tile = engine::WeakRef<SpecialTreasurePanel>(this)](int itemIndex) {
                                   if (SpecialTreasurePanel* panel = tile.get()) panel->ChooseKind(itemIndex);
                               });
}

void SpecialTreasurePanel::ChooseKind(int itemIndex) {
    // The price is worked out again at this point, as time has passed since the check in
    // ButtonClick. The index is captured by value because the callback may not refer to this
    // call's parameter after it returns.
    BuyItem(GetDiscountedPrice(), [this, itemIndex] {
        const ItemPtr item = RewardItem(itemIndex, 2);
        CallCallback({.boughtItem = BoughtItem{item}});
    });
}

// --- weapon training and blessing ---

int WeaponTrainingPanel::DefinedGoldPrice() const {
    // GetBonusInfo is virtual, so BlessingPanel inherits price, texts and purchase from this class
    // and replaces only the info and the wording.
    return GetBonusInfo()->NextPrice();
}

void WeaponTrainingPanel::SpecificInit() {
    const std::unique_ptr<BonusInfo> info = GetBonusInfo();
    // The current total and the next tier go through the same GetBoostValues, so the two lines
    // always match in form.
    if (engine::ui::Text* text = description.get())
        text->text = GetDescriptionText(*info, GetDescriptionTitle(), GetBoostValues(info->GetTotalBonus()),
                                        GetBoostValues(info->GetNextTierBonus()));
    // Below the required level the button still carries the price but is not enabled; ButtonClick
    // refuses on the same test.
    SetBuyButtonPrice(info->HasMinLevel());
}

void WeaponTrainingPanel::ButtonClick() {
    if (!GetBonusInfo()->HasMinLevel()) {
        PlaySound(false);
        return;
    }
    BuyItem(GetDiscountedPrice(), [this] {
        // The info is a temporary that is gone after this line. The panel holds no tier itself,
        // and later calls ask BonusManager again.
        GetBonusInfo()->BuyNext();
        CallCallback();
    });
}

std::string WeaponTrainingPanel::GetDescriptionTitle() const {
    return GameTexts::WeaponTrainingPanel::TrainYourWeaponSkillsToDoMore.Value();
}

std::string WeaponTrainingPanel::GetBoostValues(int bonus) const {
    // A bonus of 5 gives "+5", the localized word, then 5 and the icon in brackets. Here both
    // numbers are the same.
    return engine::Format("+{0} {1} ({2}{3})", bonus, GameTexts::WeaponTrainingPanel::Attack.Value(), bonus,
                          GetIconString());
}

std::string WeaponTrainingPanel::GetIconString() const {
    return "<sprite=\"AttributeIcons_light\" index=4>";
}

std::unique_ptr<BonusInfo> WeaponTrainingPanel::GetBonusInfo() const {
    // The concrete info is put on the heap as a BonusInfo so that a subclass can supply another
    // type. The caller owns it, and each call makes a new one.
    return std::make_unique<WeaponTrainingBonusInfo>(BonusManager::GetWeaponTrainingInfo());
}

std::string BlessingPanel::GetDescriptionTitle() const {
    return GameTexts::BlessingPanel::ReceiveABlessingOfTheElderAnd.Value();
}

std::string BlessingPanel::GetBoostValues(int bonus) const {
    // The bonus counts vitality points: the first number is the life they are worth, the one in
    // brackets the points themselves.
    return engine::Format("+{0} {1} ({2}{3})", Character::LifeFromVitality(bonus),
                          GameTexts::BlessingPanel::Life.Value(), bonus, GetIconString());
}

std::string BlessingPanel::GetIconString() const {
    return "<sprite=\"AttributeIcons_light\" index=2>";
}

std::unique_ptr<BonusInfo> BlessingPanel::GetBonusInfo() const {
    return std::make_unique<BlessingBonusInfo>(BonusManager::GetBlessingInfo());
}

// --- luck and charisma ---

bool LuckPanel::CanBuyMore(const BonusInfo& info) {
    return !info.IsMaxed();
}

int LuckPanel::DefinedGoldPrice() const {
    return GetBonusInfo()->NextPrice();
}

// The button has three states: a live price, a price that is disabled below the required level,
// and the sold-out sprite without text once the last tier is bought. Both branches set the sprite,
// so a repeated call shows the right one whatever came before.
void LuckPanel::SpecificInit() {
    const std::unique_ptr<BonusInfo> info = GetBonusInfo();
    engine::ui::Button* button = buyButton.get();
    // Stays null when the button is gone, and the sprite changes below are then skipped.
    auto* image = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (CanBuyMore(*info)) {
        SetBuyButtonPrice(info->HasMinLevel());
        if (image) image->sprite = enabledSprite;
    } else {
        SetBuyButtonText(false, "");
        if (image) image->sprite = disabledSprite;
    }
    if (engine::ui::Text* text = description.get()) {
        // A bonus of 3 gives "+3%", the boost's name, then 3 and the icon in brackets. Name and
        // icon come from virtual methods, which is how CharismaPanel reuses this text.
        const auto line = [this](int bonus) {
            return engine::Format("+{0}% {1} ({2}{3})", bonus, GetDescriptionBoost(), bonus, GetIconString());
        };
        text->text = GetDescriptionText(*info, GetDescriptionTitle(), line(info->GetTotalBonus()),
                                        line(info->GetNextTierBonus()));
    }
}

void LuckPanel::ButtonClick() {
    const std::unique_ptr<BonusInfo> info = GetBonusInfo();
    if (!CanBuyMore(*info) || !info->HasMinLevel()) {
        PlaySound(false);
        return;
    }
    BuyItem(GetDiscountedPrice(), [this] {
        // A fresh info is fetched because the local one above ends with ButtonClick and must not
        // be borrowed by a callback.
        GetBonusInfo()->BuyNext();
        CallCallback();
    });
}

std::string LuckPanel::GetDescriptionTitle() const {
    return GameTexts::LuckPanel::BuyTalismansToIncreaseYourLuck.Value();
}

std::string LuckPanel::GetDescriptionBoost() const {
    return GameTexts::LuckPanel::RareLoot.Value();
}

std::unique_ptr<BonusInfo> LuckPanel::GetBonusInfo() const {
    return std::make_unique<LuckBonusInfo>(BonusManager::GetLuckInfo());
}

std::string LuckPanel::GetIconString() const {
    return "<sprite=\"AttributeIcons_light\" index=1>";
}

std::string CharismaPanel::GetDescriptionTitle() const {
    return GameTexts::CharismaPanel::BribeTheMerchantsToGetBetterPrices.Value();
}

std::string CharismaPanel::GetDescriptionBoost() const {
    return GameTexts::CharismaPanel::BetterPrices.Value();
}

std::unique_ptr<BonusInfo> CharismaPanel::GetBonusInfo() const {
    return std::make_unique<CharismaBonusInfo>(BonusManager::GetCharismaInfo());
}

std::string CharismaPanel::GetIconString() const {
    return "<sprite=\"AttributeIcons_light\" index=0>";
}

// --- skill reset ---

int ResetPanel::DefinedGoldPrice() const {
    return Constants::GetScaledGold(500, prefs::kPlayerLevel.Get());
}

// False without a hero and when no point is spent, so the player cannot pay for a reset that would
// return nothing.
bool ResetPanel::CanReset() const {
    const CharController* hero = CharControllerRef();
    return hero && hero->GetTotalSpentPoints() > 0;
}

void ResetPanel::SpecificInit() {
    // Unlike the other priced offers, this one also puts the gold check into the button state.
    SetBuyButtonPrice(CanReset() && HasGold(GetDiscountedPrice()));
}

void ResetPanel::ButtonClick() {
    if (!CanReset()) {
        PlaySound(false);
        return;
    }
    BuyItem(GetDiscountedPrice(), [this] {
        CharController* hero = CharControllerRef();
        hero->ResetSpec();
        // The returned points' boosts go at once, not with the next rebuild.
        hero->UpdateAttributeValues();
        CallCallback();
    });
}

// --- hell ---

bool HellPanel::IsOpenFrom(int area) {
    return area == static_cast<int>(MapLevel::hell) || area == static_cast<int>(MapLevel::desert);
}

void HellPanel::SpecificInit() {
    const int area = prefs::kActualLevel.Get();
    // The text depends only on being in hell or not. In areas where the offer is closed, the
    // disabled button therefore still reads as the way to hell.
    SetBuyButtonText(IsOpenFrom(area), area == static_cast<int>(MapLevel::hell)
                                           ? GameTexts::HellPanel::TeleportToMainGame.Value()
                                           : GameTexts::HellPanel::TeleportToHell.Value());
}

void HellPanel::ButtonClick() {
    PlaySound(false);
    const int area = prefs::kActualLevel.Get();
    if (!IsOpenFrom(area)) return;
    Menu* menu = GetMenu();
    if (!menu) return;
    // The trip is not symmetric: the desert leads to hell, but hell leads out to the vale.
    menu->MoveToOtherLevel(area == static_cast<int>(MapLevel::hell) ? static_cast<int>(MapLevel::vale)
                                                                    : static_cast<int>(MapLevel::hell));
}

// --- the daily chest ---

engine::DateTime RewardedVideoPanel::ReadDailyRewardReadyDate() {
    const std::string text = prefs::kVideoRewardReadyTime.Get();
    int64_t ticks = 0;
    // from_chars stops at the first character that is no digit, so the end is compared as well:
    // "123abc" parses as 123 but is rejected.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    const bool readable = error == std::errc{} && end == text.data() + text.size() && !text.empty();
    // The range of dates, so that a stored number cannot stand for a time that no clock shows.
    const int64_t last = engine::DateTime::From({9999, 12, 31, 23, 59, 59}).ticks() + 9'999'999;
    if (!readable || ticks < 0 || ticks > last) {
        // Storing "0" repairs the preference, so the next read, which Update soon triggers, parses
        // normally.
        prefs::kVideoRewardReadyTime.Set("0");
        return engine::DateTime(0);
    }
    return engine::DateTime(ticks);
}

// Gives the first reset hour after the claim. A claim at 8:59 is ready again at 9:00 the same day,
// one at 9:00 exactly at 9:00 the next day. The day is added to the date before it is split into
// fields, so a claim on 31 January moves to 1 February.
engine::DateTime RewardedVideoPanel::GetDailyRewardReadyDate(engine::DateTime lastWatchedDate) {
    const engine::DateTime today = lastWatchedDate.Date();
    engine::DateTime::Fields day = today.fields();
    if (lastWatchedDate.fields().hour >= dailyResetHour) day = (today + std::chrono::hours(24)).fields();
    day.hour = dailyResetHour;
    return engine::DateTime::From(day);
}

void RewardedVideoPanel::SetVideoRewardReadyTime() {
    // Stored as decimal ticks, the form ReadDailyRewardReadyDate parses. It has to be local time,
    // as GetRemainingTime subtracts the local clock from it.
    prefs::kVideoRewardReadyTime.Set(
        std::to_string(GetDailyRewardReadyDate(engine::Clock::Current().LocalNow()).ticks()));
}

engine::Ticks RewardedVideoPanel::GetRemainingTime() {
    if (prefs::kDisableDailyCooldown.Get() == 1) return engine::Ticks::zero();
    const engine::Ticks left = ReadDailyRewardReadyDate() - engine::Clock::Current().LocalNow();
    // Callers compare with zero for equality, so a date already past must become exactly zero and
    // not a negative span.
    return left > engine::Ticks::zero() ? left : engine::Ticks::zero();
}

void RewardedVideoPanel::SpecificInit() {
    if (engine::ui::Text* text = description.get())
        text->text = GameTexts::RewardedVideoPanel::GetYourDailyReward.Value();
    ShowWaitingInfo();
}

void RewardedVideoPanel::Update() {
    // Repeating this keeps the countdown moving and enables the button when the time runs out,
    // without the panel being set up again.
    ShowWaitingInfo();
}

void RewardedVideoPanel::ShowWaitingInfo() {
    const engine::Ticks left = GetRemainingTime();
    if (engine::ui::Text* label = timeLeftLabel.get()) {
        // The cast cuts off fractions. 5025 seconds give 5025 / 3600 = 1, 83 % 60 = 23 and 5025 %
        // 60 = 45, shown as 01:23:45.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
        // Total hours: a claim at 9:00 shows 24:00:00.
        label->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    // The exact ticks decide, not the shown seconds: with 0.4 seconds left the label reads
    // 00:00:00 and the button is still disabled.
    SetBuyButtonText(left == engine::Ticks::zero(), GameTexts::RewardedVideoPanel::Go.Value());
}

void RewardedVideoPanel::ButtonClick() {
    PlaySound(false);
    if (GetRemainingTime() != engine::Ticks::zero()) return;
    // The waiting time starts before the item is given, so another press during the reward finds
    // the chest closed.
    SetVideoRewardReadyTime();
    const ItemPtr item = RewardItem(-1, 2);
    CallCallback({.boughtItem = BoughtItem{item}});
}

// --- the fame chest ---

std::string FameChest::GetBoostDescription() const {
    return GameTexts::FameChest::BetterPrices.Value();
}

std::string FameChest::GetIconString() const {
    return "<sprite=\"AttributeIcons_light\" index=0>";
}

void FameChest::SpecificInit() {
    const HitStreakRecord& record = HitStreakRecord::Current();
    const int boost = record.GetCharismaBoost();
    const std::string charisma =
        engine::Format("{0} {1}: +{2}% {3} ({4}{5})", GameTexts::FameChest::Tier.Value(),
                       record.GetUnlockIndex() + 1, boost, GetBoostDescription(), boost, GetIconString());
    if (engine::ui::Text* text = description.get())
        text->text = engine::Format("{0}\n<color=#075000>{1}</color>\n<color=#39009A>{2}: {3}</color>",
                                    GameTexts::FameChest::ScoreHitSeriesForFameRewardChests.Value(), charisma,
                                    GameTexts::FameChest::YourHighscore.Value(), record.HighScore());
    ShowClaimButton();
}

void FameChest::ShowClaimButton() {
    const HitStreakRecord& record = HitStreakRecord::Current();
    // The result is the score whose chest waits to be opened, or -1 when none does. In the second
    // case the lock shows the next score to reach, where 0 means that no step is left.
    const int waiting = record.GetSmallestUnlockScore();
    if (waiting == -1) {
        const int next = record.GetNextUnlockScore();
        if (engine::ui::Text* label = lockLabel.get())
            label->text = next == 0 ? GameTexts::FameChest::EverythingUnlocked.Value()
                                    : GameTexts::FameChest::Score.Format(next);
        SetBuyButtonText(false, "");
    } else {
        SetBuyButtonText(true, GameTexts::FameChest::OpenPointsChest.Format(waiting));
    }
    // Set on both paths, so the lock is visible exactly while the button is disabled.
    if (engine::GameObject* lock = lockObject.get()) lock->SetActive(waiting == -1);
}

void FameChest::ButtonClick() {
    HitStreakRecord& record = HitStreakRecord::Current();
    if (record.GetSmallestUnlockScore() == -1) {
        PlaySound(false);
        return;
    }
    // The step is used up before the reward is given, so it cannot be claimed twice. Refreshing
    // the button then offers the next waiting chest, or brings the lock back if there is none.
    record.RemoveMinUnlockScore();
    ShowClaimButton();
    RewardItem(-1, 3);
}

// --- the skin shop ---

void SkinsPanel::SpecificInit() {
    const SkinCollection& skins = SkinCollection::Instance();
    const int credits = static_cast<int>(skins.GetAvailableCredits().size());
    // Credits left over after the last skin is unlocked have no use, so they do not raise the
    // badge.
    if (engine::GameObject* badge = notificationBatch.get())
        badge->SetActive(credits > 0 && !skins.HasUnlockedAll());
    if (engine::ui::Text* label = notificationLabel.get()) label->text = std::to_string(credits);
}

void SkinsPanel::ButtonClick() {
    PlaySound(false);
    if (Menu* menu = GetMenu()) menu->ChangeScene(ViewIndex::skinShop);
}

}  // namespace emberlore
