/*
 * Builds the merchant view and runs its trades. Enabling the view opens the buy tab, then fills
 * two panes: offers made from templates, and one tile for each item the inventory lists for the
 * merchant. Choosing a tile, opening a tab and selling all go through SelectItem, which keeps the
 * highlight, the selected item and the price on the trade button in step. The button sells that
 * selected item, and purchases come back through OnBuy, which refreshes the gold, the offers and
 * the sell pane.
 */
#include "items/merchant_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "art/icon_pictures.h"
#include "art/inventory_pictures.h"
#include "art/reward_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/time.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_index.h"
#include "frame/views/view_frame.h"
#include "hero/char_controller.h"
#include "items/buy_panels.h"
#include "items/item_controller.h"
#include "items/item_view_layout.h"
#include "items/new_item_banner.h"
#include "items/skin_shop.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

using namespace item_view_layout;

// Both tabs together span 400 + 360 = 760 units, which fits the list's width of 1680 - 672 - 64 =
// 944.
constexpr engine::Vec2 kTabSize{400.0f, 112.0f};
constexpr float kTabOverlap = 40.0f;

}  // namespace

// The button handlers capture the raw manager pointer; the manager sits on the root, above the
// buttons that call it.
void MerchantManager::Build(GameObject& root) {
    auto* manager = root.AddComponent<MerchantManager>();
    const Box sheet = BuildViewFrame(root, GameTexts::MerchantManager::Merchant, kSheetSize, SideMenu::kWidth);
    BuildHeader(sheet, *manager);
    BuildGold(sheet, *manager);

    // The row starts 190 + 440 + 40 = 670 units below the sheet's top; downward offsets are
    // negative.
    const auto trade = sheet.Group("Trade")
                           .At(anchor::kTopLeft, {kLeft, -kBelowHeader}, {kColumnWidth, theme::kButtonSize.y})
                           .MakeRow(16);
    const auto button = trade.TextButton("TradeButton", "", [manager] { manager->Trade(); });
    button.Width(300);
    // The price alone would read as any number.
    button.Picture("Coin", icon_pictures::kGold).At(anchor::kLeft, {28, 0}, {56, 56});
    manager->tradeButton = button;
    // After the button, pointing back at it, as a chosen tile's arrow points at the header.
    manager->tradeArrow = &trade.Picture("Arrow", inventory_pictures::kEquippedArrow)
                               .Size({64, 64})
                               .Tint(palette::kGold)
                               .object();

    // The open tab is drawn last, over the other.
    const Box tabs = sheet.Group("Tabs").At(anchor::kTopLeft, {kRight, -kBelowTitle}, {kListWidth, kTabsHeight});
    // Sell is created first, so Buy ends up on top, matching the tab that OnEnable opens. The
    // position comes from the tab number, not from this order: Buy at 0, Sell at 400 - 40 = 360.
    for (const int tab : {1, 0}) {
        const auto text = tab == 0 ? GameTexts::UIMerchant::Buy : GameTexts::UIMerchant::Sell;
        tabs.TextButton(tab == 0 ? "BuyTab" : "SellTab", text,
                        [manager, tab] {
                            SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
                            manager->OpenTab(tab);
                        })
            .At(anchor::kBottomLeft, {static_cast<float>(tab) * (kTabSize.x - kTabOverlap), 0}, kTabSize);
    }
    manager->tabPanel = &tabs.object();

    const auto list = sheet.ScrollView("Items").At(anchor::kTopLeft, {kRight, -kListTop}, kListSize);
    manager->scrollView = list;
    const auto buy = list.Content();
    buy.object().SetName("Buy");
    // The panes are looked up by kBuyPane and kSellPane, so Buy has to be added before Sell.
    manager->itemPanels.emplace_back(&buy.object());
    manager->itemPanels.emplace_back(&list.AddContent("Sell").object());

    manager->buyPanelTemplates = MerchantOfferTemplates();
    manager->merchantSprite = engine::Pictures().Get(inventory_pictures::kMerchant);
    manager->itemTemplate = ItemPanel::kTemplate;
    manager->equipWeaponSound = engine::Sounds().Get(sound_paths::kEquip);
}

// A shop must not clear the new-item marks, and it has two containers where the inventory has six.
void MerchantManager::OnEnable() {
    // Both controllers are fetched before anything is shown: offers are initialised only when
    // there is a hero, and prices ask the hero for the discount.
    charController = Utility::GetGameControllerComponent<CharController>();
    itemController = Utility::GetGameControllerComponent<ItemController>();
    if (!itemController) return;
    OpenTab(0);
    DisplayItems();
    DisplayBuyPanels();
    SetGoldLabel();
}

// Clears the selection first, which hides the trade button; the sell tab then selects its first
// item again, while the buy tab leaves it hidden.
void MerchantManager::OpenTab(int index) {
    SelectItem(nullptr);
    ShowContainer(static_cast<size_t>(index));
    GameObject* tabs = tabPanel.get();
    // With two tabs, the closed one is the first child, so moving it to the end puts it on top.
    // Doing this when the tab is already open would raise the wrong one.
    if (tabs && tabs->childCount() > 0 && index != openTabIndex) tabs->GetChild(0)->SetAsLastSibling();
    openTabIndex = index;
    if (index == static_cast<int>(kSellPane)) {
        SelectFirstItem();
    } else {
        DisplayMerchant();
        ReinitialiseOffers();
    }
}

// Rebuilds the offers from scratch in template order. A path that yields no object, or one without
// an AbstractBuyPanel, is passed over.
void MerchantManager::DisplayBuyPanels() {
    GameObject* pane = kBuyPane < itemPanels.size() ? itemPanels[kBuyPane].get() : nullptr;
    if (!pane || !itemController) return;
    DeleteOldObjects(*pane);
    for (const std::string& path : buyPanelTemplates) {
        GameObject* object = engine::TemplateRegistry::Current().Instantiate(path, pane);
        auto* offer = object ? object->GetComponent<AbstractBuyPanel>() : nullptr;
        if (!offer) continue;
        // The callback holds the view weakly and checks it at each call, so a purchase reported
        // after the view is gone does nothing.
        if (charController)
            offer->Init(gameObject(), *charController, *itemController,
                        [view = engine::WeakRef<MerchantManager>(this)](const BuyResult& result) {
                            if (MerchantManager* merchant = view.get()) merchant->OnBuy(result);
                        });
        offer->Show(true);
    }
}

// Refreshes the existing offer tiles in place, where DisplayBuyPanels would delete and recreate
// them.
void MerchantManager::ReinitialiseOffers() {
    GameObject* pane = kBuyPane < itemPanels.size() ? itemPanels[kBuyPane].get() : nullptr;
    if (!pane) return;
    for (const auto& child : pane->children()) {
        if (auto* offer = child->GetComponent<AbstractBuyPanel>()) {
            offer->SpecificInit();
            offer->Show(true);
        }
    }
}

// Tiles follow the order of GetItemsForMerchant. SelectFirstItem, SellItem and OnBuy work with the
// same list, so its positions match the tiles.
void MerchantManager::DisplayItems() {
    GameObject* pane = kSellPane < itemPanels.size() ? itemPanels[kSellPane].get() : nullptr;
    if (!pane || !itemController) return;
    DeleteOldObjects(*pane);
    for (const ItemPtr& item : itemController->inventory.GetItemsForMerchant()) {
        AddTile(*pane, item, Choose());
    }
}

// Puts the merchant's picture and name into the header parts that otherwise show an item, and
// hides the parts that describe one.
void MerchantManager::DisplayMerchant() {
    if (engine::ui::Image* image = itemImage.get()) {
        image->sprite = merchantSprite;
        image->gameObject().SetActive(merchantSprite != nullptr);
    }
    if (engine::ui::Text* label = itemLabel.get()) {
        label->text = GameTexts::MerchantManager::Merchant.Value();
        label->color = engine::Color::White();
    }
    if (engine::ui::Image* background = categoryBackground.get()) background->gameObject().SetActive(false);
    // Hides the badge's parent, so whatever surrounds the text goes with it.
    if (engine::ui::Text* badge = difficultyDisplay.get()) badge->gameObject().parent()->SetActive(false);
    if (engine::ui::Image* icon = categoryIcon.get()) icon->gameObject().SetActive(false);
}

void MerchantManager::ShowInHeader(const ItemPtr& item) {
    DisplayImage(item);
    if (engine::ui::Image* icon = categoryIcon.get()) {
        // A missing picture and a null item both end as a null sprite, which hides the icon.
        icon->sprite = item ? item_view_pictures::Find(reward_pictures::kItemTypeIcons[static_cast<size_t>(item->type)])
                            : nullptr;
        icon->gameObject().SetActive(icon->sprite != nullptr);
    }
}

// Given to each sell tile as its tap callback: a tap selects the item for sale and sells nothing
// yet.
ItemPanel::Callback MerchantManager::Choose() {
    return [this](const ItemPtr& chosen) {
        ShowInHeader(chosen);
        SelectItem(chosen);
    };
}

// Null when there is no item, no pane or no tile for the item, so callers test the result.
ItemPanel* MerchantManager::SellTile(const ItemPtr& item) const {
    GameObject* pane = kSellPane < itemPanels.size() ? itemPanels[kSellPane].get() : nullptr;
    return pane && item ? FindTile(*pane, item) : nullptr;
}

// The old tile must lose its highlight before selectedItem is overwritten, since it is found
// through that field. Null just clears the selection.
void MerchantManager::SelectItem(const ItemPtr& item) {
    if (ItemPanel* previous = SellTile(selectedItem)) previous->HighlightItem(false);
    selectedItem = item;
    if (ItemPanel* tile = SellTile(item)) tile->HighlightItem(true);
    ChangeTradeLabel(item);
}

// An empty list passes null on, which clears the selection and hides the trade button.
void MerchantManager::SelectFirstItem() {
    const std::vector<ItemPtr> items =
        itemController ? itemController->inventory.GetItemsForMerchant() : std::vector<ItemPtr>{};
    const ItemPtr first = items.empty() ? nullptr : items.front();
    ShowInHeader(first);
    SelectItem(first);
}

void MerchantManager::ChangeTradeLabel(const ItemPtr& item) {
    if (GameObject* arrow = tradeArrow.get()) arrow->SetActive(item != nullptr);
    engine::ui::Button* button = tradeButton.get();
    if (!button) return;
    button->gameObject().SetActive(item != nullptr);
    if (!item) return;
    if (GameObject* label = button->gameObject().FindChild("Label"))
        label->GetComponent<engine::ui::Text>()->text = std::to_string(GetItemPrice(*item));
}

// Scales the gold value by the current hexagon difficulty, then applies the hero's terms if there
// is a hero. The button label and the sale both use this result.
int MerchantManager::GetItemPrice(const Item& item) const {
    const int scaled = Constants::GetScaledGold(item.GoldValue(), prefs::kCurrentHexagonDifficulty.Get());
    return charController ? charController->DiscountedSellPrice(scaled) : scaled;
}

void MerchantManager::Trade() {
    // The button sells what it shows; a second tap in the same frame would sell the next item unseen.
    if (lastTradeFrame_ == engine::Time::frameCount()) return;
    lastTradeFrame_ = engine::Time::frameCount();
    if (selectedItem) SellItem(selectedItem);
}

// Sells an item the merchant list contains; for any other item it returns before changing the
// selection, the inventory or the gold.
void MerchantManager::SellItem(ItemPtr item) {
    if (!itemController || !item) return;
    const std::vector<ItemPtr> items = itemController->inventory.GetItemsForMerchant();
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) return;
    const size_t at = static_cast<size_t>(found - items.begin());
    // Read while the inventory still holds the item.
    const int price = GetItemPrice(*item);

    ItemPtr next;
    // Takes the following item, or the previous one at the end of the list. With A, B, C, selling
    // B selects C and selling C selects B; selling a sole item leaves null.
    if (items.size() > 1) next = at + 1 < items.size() ? items[at + 1] : items[at - 1];
    SelectItem(next);
    ShowInHeader(next);

    if (ItemPanel* tile = SellTile(item)) {
        // Detached at once, so the pane stops counting the tile even if its destruction comes
        // later; OnBuy places new tiles by child index.
        tile->gameObject().SetParent(nullptr);
        GameObject::Destroy(&tile->gameObject());
    }
    itemController->RemoveItem(item);
    prefs::kPlayerGold.Set(prefs::kPlayerGold.Get() + price);
    SetGoldLabel();
}

void MerchantManager::SetGoldLabel() {
    if (engine::ui::Text* label = goldLabel.get()) label->text = std::to_string(prefs::kPlayerGold.Get());
}

// Gold and offers are refreshed after every purchase. A sell tile is added only if the purchase
// brought an item that the inventory lists for the merchant.
void MerchantManager::OnBuy(const BuyResult& result) {
    SetGoldLabel();
    ReinitialiseOffers();
    if (!result.boughtItem || !result.boughtItem->item || !itemController) return;
    GameObject* pane = kSellPane < itemPanels.size() ? itemPanels[kSellPane].get() : nullptr;
    if (!pane) return;
    const ItemPtr& item = result.boughtItem->item;
    const std::vector<ItemPtr> items = itemController->inventory.GetItemsForMerchant();
    const auto at = std::ranges::find(items, item);
    if (at == items.end()) return;
    ItemPanel* tile = AddTile(*pane, item, Choose());
    // The new tile is moved to the item's place in the list: an item at index 2 becomes the third
    // tile.
    if (tile) tile->gameObject().SetSiblingIndex(static_cast<size_t>(at - items.begin()));
}

}  // namespace emberlore

namespace emberlore {

// Ties each template path to its builder. This has to run before a view or tile is instantiated by
// path.
void RegisterItemViewTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::inventory), InventoryManager::Build);
    templates.Register(ViewTemplatePath(ViewIndex::merchant), MerchantManager::Build);
    templates.Register(ItemPanel::kTemplate, ItemPanel::Build);
    templates.Register(NewItemBanner::kTemplate, NewItemBanner::Build);
    RegisterBuyPanelTemplates(templates);
    RegisterSkinShopTemplates(templates);
}

}  // namespace emberlore
