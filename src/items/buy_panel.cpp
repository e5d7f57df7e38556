/*
 * Carries the shared work of the merchant's offer tiles: discounting the price, taking the gold,
 * making the item and drawing the buy button. Init stores the collaborators and then lets the
 * concrete tile draw itself through SpecificInit. On a click the concrete tile decides whether to
 * sell and calls BuyItem, whose success handler hands out the goods; CallCallback passes the
 * result on to the owner.
 */
#include "items/buy_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "hero/char_controller.h"
#include "hero/difficulty.h"
#include "items/bonus_info.h"
#include "items/item_controller.h"
#include "world/reward_controller.h"

namespace emberlore {

// The character and the item controller are kept as plain pointers and not owned, so both must
// outlive the tile or its next Init.
void AbstractBuyPanel::Init(engine::GameObject& parent, CharController& character, ItemController& items,
                            BuyCallback onBuy) {
    view = &parent;
    charController = &character;
    itemController = &items;
    buyCallback = std::move(onBuy);
    // Comes last because the tile draws its price here, and the discount needs the character set
    // above.
    SpecificInit();
}

void AbstractBuyPanel::Show(bool isMerchant) {
    gameObject().SetActive(CanShow(isMerchant));
}

// Before Init there is no character, and the undiscounted price is returned.
int AbstractBuyPanel::GetDiscountedPrice() const {
    const int price = DefinedGoldPrice();
    return charController ? charController->DiscountedBuyPrice(price) : price;
}

float AbstractBuyPanel::GetDifficultyMultiplicator() const {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    return 1.0f + difficulty.GetItemBonus(difficulty.Level()) / 100.0f;
}

int AbstractBuyPanel::GetCurrentItemLevel() const {
    return prefs::kCurrentHexagonDifficulty.Get();
}

engine::GameObject* AbstractBuyPanel::MenuCanvas() {
    const ReferenceScene* scene = ReferenceScene::Instance();
    return scene ? scene->menuCanvas.get() : nullptr;
}

bool AbstractBuyPanel::HasGold(int price) const {
    return prefs::kPlayerGold.Get() >= price;
}

void AbstractBuyPanel::BuyItem(int price, const std::function<void()>& onSuccess) {
    // Decided once, before the gold is taken: with 100 gold and a price of 80 only 20 remain, and
    // asking again for the sound would report a failed purchase.
    const bool bought = HasGold(price);
    if (bought) {
        prefs::kPlayerGold.Set(prefs::kPlayerGold.Get() - price);
        ItemServices().buyStoreItem(gameObject().name());
        // Runs after the gold is taken, so a handler that redraws the button checks against what
        // is left.
        if (onSuccess) onSuccess();
    }
    PlaySound(bought);
}

void AbstractBuyPanel::PlaySound(bool isMoneySound) {
    const auto* reference = gameObject().GetComponent<BuyPanelReference>();
    if (!reference || !reference->audioSource) return;
    // Stopping first keeps quick clicks from piling sounds on one another.
    reference->audioSource->Stop();
    reference->audioSource->PlayOneShot(isMoneySound ? reference->moneySound : reference->buttonSound);
}

// The index must be -1 or a valid ItemType, as the cast below does not check it.
ItemPtr AbstractBuyPanel::RewardItem(int itemIndex, int minRarity) {
    if (!itemController) return nullptr;
    const int rarity = itemController->RollForItem(0, minRarity);
    const int itemLevel = GetCurrentItemLevel() + 1;
    const ReferenceScene* scene = ReferenceScene::Instance();
    RewardController* panel =
        RewardController::OpenRewardPanel(scene ? scene->menuCanvas.get() : nullptr, false);
    if (!panel) return nullptr;
    // The panel's result is used only as a yes or no; the item itself is found by the growth of
    // the new-items list. With 2 entries before and 3 after, the last one is returned. The size
    // must therefore be taken before the panel makes the item, and a list that has not grown gives
    // null.
    const size_t before = itemController->inventory.newItems().size();
    const auto shown = itemIndex == -1
                           ? panel->RewardItem(rarity, itemLevel, std::string("item"))
                           : panel->RewardItem(rarity, itemLevel, static_cast<ItemType>(itemIndex));
    const std::vector<ItemPtr>& added = itemController->inventory.newItems();
    if (!shown || added.size() <= before) return nullptr;
    return added.back();
}

void AbstractBuyPanel::CallCallback(const BuyResult& buyResult) {
    if (buyCallback) buyCallback(buyResult);
}

// The argument carries only the tile's own condition; the gold is checked here, against the same
// discounted price that the label shows.
void AbstractBuyPanel::SetBuyButtonPrice(bool interactable) {
    const int price = GetDiscountedPrice();
    if (engine::ui::Image* icon = buyButtonImage.get()) icon->gameObject().SetActive(true);
    if (engine::ui::Text* label = buyButtonLabel.get()) label->text = std::to_string(price);
    SetBuyButtonInteractable(interactable && HasGold(price));
}

// For states without a price, such as a sold-out offer: the gold icon is hidden and the gold is
// not checked.
void AbstractBuyPanel::SetBuyButtonText(bool interactable, const std::string& text) {
    if (engine::ui::Image* icon = buyButtonImage.get()) icon->gameObject().SetActive(false);
    if (engine::ui::Text* label = buyButtonLabel.get()) label->text = text;
    SetBuyButtonInteractable(interactable);
}

void AbstractBuyPanel::SetBuyButtonInteractable(bool interactable) {
    const float shade = interactable ? 1.0f : kDisabledShade;
    // Darkens the colour and keeps its alpha. The callers below start from the base colours, not
    // from the current ones, so disabling twice stays at about 0.53 instead of falling to 0.28.
    const auto tint = [shade](engine::Color color) {
        return engine::Color{color.r * shade, color.g * shade, color.b * shade, color.a};
    };
    if (engine::ui::Button* button = buyButton.get()) {
        button->interactable = interactable;
        if (auto* image = button->gameObject().GetComponent<engine::ui::Image>())
            image->color = tint(engine::Color::White());
    }
    if (engine::ui::Text* label = buyButtonLabel.get()) label->color = tint(buyButtonLabelColor);
    if (engine::ui::Image* icon = buyButtonImage.get()) icon->color = tint(engine::Color::White());
}

std::string AbstractBuyPanel::GetTierString(int value) {
    return engine::Format("{0} {1}", GameTexts::AbstractBuyPanel::Tier.Value(), value);
}

// For a luck view with 3 tiers, the first line after the title shows tier 3 and the next one tier
// 4 with minimum level 20. A minimum level of 0 leaves that part out, and a maxed bonus leaves the
// last line empty.
std::string AbstractBuyPanel::GetDescriptionText(const BonusInfo& bonusInfo, const std::string& title,
                                                 const std::string& boostValues,
                                                 const std::string& nextBoostValues) {
    const int minLevel = bonusInfo.NextMinLevel();
    const std::string minLevelText =
        minLevel != 0 ? GameTexts::AbstractBuyPanel::MinLevel.Format(minLevel) : "";
    // Nothing separates the boost values from the level text, so the localized text has to bring
    // its own spacing.
    const std::string nextLine =
        engine::Format("{0}: {1}{2}", GetTierString(bonusInfo.Value + 1), nextBoostValues, minLevelText);
    return engine::Format("{0}\n<color=#075000>{1}: {2}</color>\n<color=#2C2C2C>{3}</color>", title,
                          GetTierString(bonusInfo.Value), boostValues, bonusInfo.IsMaxed() ? "" : nextLine);
}

}  // namespace emberlore
