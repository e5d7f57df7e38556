#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "items/inventory.h"

namespace emberlore {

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

// An offer tile on the merchant's buy tab.
class AbstractBuyPanel : public engine::Component {
public:
    using BuyCallback = std::function<void(const BuyResult&)>;

    // `parent` is the view's object; panels an offer opens go under the reference scene's menu canvas, so
    // that they stay in sight over whichever view is open.
    void Init(engine::GameObject& parent, CharController& character, ItemController& items, BuyCallback onBuy) {
        view = &parent;
        charController = &character;
        itemController = &items;
        buyCallback = std::move(onBuy);
    }
    // Reads the offer's state again: its price, whether it can be afforded or is sold out.
    virtual void SpecificInit() = 0;
    virtual void Show(bool isMerchant) = 0;

protected:
    engine::WeakRef<engine::GameObject> view;
    CharController* charController = nullptr;
    ItemController* itemController = nullptr;
    BuyCallback buyCallback;
};

}  // namespace emberlore
