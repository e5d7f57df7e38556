#pragma once

#include <string>
#include <vector>

#include "items/buy_panel.h"
#include "items/inventory_manager.h"

namespace engine {
class TemplateRegistry;
namespace ui {
class Button;
}
}  // namespace engine

namespace emberlore {

class CharController;

// The merchant view: the merchant's offers on the buy tab, every unequipped item on the sell tab.
class MerchantManager final : public InventoryManager {
public:
    static constexpr size_t kBuyPane = 0;
    static constexpr size_t kSellPane = 1;
    static void Build(engine::GameObject& root);

    void OpenTab(int index);
    void DisplayBuyPanels();
    void DisplayItems() override;
    void DisplayMerchant();
    void SelectItem(const ItemPtr& item);
    void SelectFirstItem();
    void ChangeTradeLabel(const ItemPtr& item);
    int GetItemPrice(const Item& item) const;
    void Trade();
    // By value: the caller may pass `selectedItem`, which the sale moves on to the next item.
    void SellItem(ItemPtr item);
    void SetGoldLabel();
    void OnBuy(const BuyResult& result);

    // The offer tiles' templates, in the order they are shown.
    std::vector<std::string> buyPanelTemplates;
    engine::WeakRef<engine::GameObject> tabPanel;
    CharController* charController = nullptr;
    ItemPtr selectedItem;
    engine::WeakRef<engine::ui::Button> tradeButton;
    engine::WeakRef<engine::GameObject> tradeArrow;
    engine::SpritePtr merchantSprite;

protected:
    bool ShowsPlaceholder() const override { return false; }
    void OnEnable() override;

private:
    ItemPanel::Callback Choose();
    ItemPanel* SellTile(const ItemPtr& item) const;
    void ShowInHeader(const ItemPtr& item);
    void ReinitialiseOffers();

    long long lastTradeFrame_ = -1;
};

// The inventory and merchant views, and their tiles and banners.
void RegisterItemViewTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
