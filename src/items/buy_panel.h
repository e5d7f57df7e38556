#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "items/inventory.h"

namespace engine {
class AudioSource;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class BonusInfo;
class CharController;
class ItemController;

// An item that a purchase put into the inventory.
struct BoughtItem {
    ItemPtr item;
};

// What a purchase did, for the merchant view to redraw.
struct BuyResult {
    std::optional<BoughtItem> boughtItem;
};

// The sounds of an offer tile and the source they play on.
class BuyPanelReference final : public engine::Component {
public:
    engine::AudioClipPtr moneySound;
    engine::AudioClipPtr buttonSound;
    engine::AudioSource* audioSource = nullptr;
};

// An offer tile on the merchant's buy tab: it prices itself, shows a description and a buy button, takes the
// gold and hands out what it sells.
class AbstractBuyPanel : public engine::Component {
public:
    using BuyCallback = std::function<void(const BuyResult&)>;
    // What a button that cannot be used is tinted with.
    static constexpr float kDisabledShade = 135.0f / 255.0f;

    // `parent` is the view's object; panels an offer opens go under the reference scene's menu canvas, so
    // that they stay in sight over whichever view is open.
    void Init(engine::GameObject& parent, CharController& character, ItemController& items,
              BuyCallback onBuy);
    void Show(bool isMerchant);

    // Before any discount.
    virtual int DefinedGoldPrice() const = 0;
    // Reads the offer's state again: its price, whether it can be afforded or is sold out.
    virtual void SpecificInit() = 0;
    virtual bool CanShow(bool /*isMerchant*/) const { return true; }
    // Each kind checks its own condition again: the button's state is no guard against a second click in
    // the same frame.
    virtual void ButtonClick() = 0;

    int GetDiscountedPrice() const;
    float GetDifficultyMultiplicator() const;
    int GetCurrentItemLevel() const;
    // Takes the price and runs onSuccess when the gold suffices; plays the money sound if so, else the
    // button's.
    void BuyItem(int price, const std::function<void()>& onSuccess);
    void PlaySound(bool isMoneySound);
    // Rolls the rarity (at least minRarity) and shows the item on a reward panel over every view; -1 lets
    // the item controller roll the kind. Null when nothing could be made.
    ItemPtr RewardItem(int itemIndex, int minRarity);
    void CallCallback(const BuyResult& buyResult = {});

    void SetBuyButtonPrice(bool interactable);
    void SetBuyButtonText(bool interactable, const std::string& text);
    void SetBuyButtonInteractable(bool interactable);

    static std::string GetTierString(int value);
    static std::string GetDescriptionText(const BonusInfo& bonusInfo, const std::string& title,
                                          const std::string& boostValues, const std::string& nextBoostValues);

    // Set in the template.
    engine::WeakRef<engine::ui::Text> buyButtonLabel;
    engine::WeakRef<engine::ui::Button> buyButton;
    engine::WeakRef<engine::ui::Image> buyButtonImage;  // the gold icon
    engine::WeakRef<engine::ui::Text> description;
    engine::Color buyButtonLabelColor = engine::Color::White();  // its colour while it can be used

protected:
    // Where the panels that offers open go.
    static engine::GameObject* MenuCanvas();
    CharController* CharControllerRef() const { return charController; }
    bool HasGold(int price) const;

private:
    engine::WeakRef<engine::GameObject> view;
    CharController* charController = nullptr;
    ItemController* itemController = nullptr;
    BuyCallback buyCallback;
};

}  // namespace emberlore
