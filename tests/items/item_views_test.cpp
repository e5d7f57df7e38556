/*
 * Boots the game on inventories the tests write themselves and checks that the inventory and
 * merchant views follow what the inventory holds. A test sets the preferences and the item file,
 * boots, opens a view and then acts through buttons or the view's own methods. Results are read
 * back from tile names, labels, gold and the item controller's lists. Where a check comes straight
 * after an action, the view has to be up to date at once; where Step comes first, it has one frame
 * to settle.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/difficulty.h"
#include "items/item_controller.h"
#include "items/merchant_manager.h"
#include "items/new_item_banner.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

// The "Sword" argument and the empty translations stay the same for every kind, helms included;
// tests tell items apart by name, kind, rarity and level.
ItemPtr MakeItem(std::string name, ItemType type, int rarity = 1, int level = 3) {
    return std::make_shared<Item>(rarity, level, std::move(name), Translations<>{}, "Sword", type);
}

// Names come in child order, so comparing them checks the places of the tiles as well as which
// tiles exist.
std::vector<std::string> Names(const engine::GameObject& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) names.push_back(child->name());
    return names;
}

// The same for inventory lists, so that tiles and items can be compared as plain names.
std::vector<std::string> Names(const std::vector<ItemPtr>& items) {
    std::vector<std::string> names;
    for (const ItemPtr& item : items) names.push_back(item->name);
    return names;
}

// The game booted on a few items; the helm was dropped last.
class ItemViewsTest : public testing_support::RunningGameTest {
protected:
    // The preferences and the item file must be written before Boot, which starts the game on
    // them. The sale tests count from these 100 gold.
    void BootWith(Inventory inventory) {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLevel.Set(1);
        prefs::kPlayerGold.Set(100);
        WriteDataFile("JSON/Items/inventory.json", engine::json::Write(inventory));
        Boot();
    }
    // The weapons have rarity 3 (Axt), 2 (Schwert, worn) and 1 (Keule), and the tests expect their
    // tiles in that order. Keule and Kappe are the new items, with the helm at the end of the
    // list.
    void BootWithAFewItems() {
        Inventory::Slots equipped;
        equipped[0] = MakeItem("Schwert", ItemType::weapon, 2);
        Inventory::Lists lists;
        lists[0] = {MakeItem("Keule", ItemType::weapon, 1), MakeItem("Axt", ItemType::weapon, 3)};
        lists[2] = {MakeItem("Kappe", ItemType::helm, 1)};
        BootWith(Inventory(equipped, {lists[0][0], lists[2][0]}, lists));
    }
    ItemController& items() { return *Utility::GetGameControllerComponent<ItemController>(); }
    // The view is opened first and then looked up by its name under the scenes object. It must
    // carry a T, since the result is dereferenced directly.
    template <class T>
    T& View(ViewIndex view) {
        OpenView(view);
        return *menu().scenes->FindChild(ViewName(view))->GetComponent<T>();
    }
    // Does nothing unless EMBERLORE_SHOTS names a folder. With a folder two extra frames run
    // first, so checks after a call must hold with and without them.
    void Shoot(const std::string& name) {
        const std::string folder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
        if (folder.empty()) return;
        Step(2);
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), fmt::format("{}/{}.png", folder, name)));
    }
};

// Kappe ends the list of new items, so the view opens on helms and only the helm stops being new.
// Keule is still unseen, which is why the weapon tab counts "1".
TEST_F(ItemViewsTest, TheInventoryOpensOnTheLastDroppedKindAndClearsItsNewItems) {
    BootWithAFewItems();
    auto& view = View<InventoryManager>(ViewIndex::inventory);
    EXPECT_EQ(view.openTabIndex, static_cast<int>(ItemType::helm));
    EXPECT_EQ(engine::ui::RectTransform::Of(*view.tabPanels[2]).anchoredPosition.y, InventoryManager::kOpenTabRaise);
    EXPECT_EQ(engine::ui::RectTransform::Of(*view.tabPanels[0]).anchoredPosition.y, 0.0f);
    ASSERT_EQ(items().inventory.newItems().size(), 1u);
    EXPECT_EQ(items().inventory.newItems()[0]->type, ItemType::weapon);
    ASSERT_TRUE(view.newItemDisplays.contains(ItemType::weapon));
    EXPECT_EQ(view.newItemDisplays[ItemType::weapon]->label->text, "1");
    Shoot("inventory_helm");
    // The helm's banner fades away; the weapon's stays.
    StepSeconds(1);
    EXPECT_FALSE(view.newItemDisplays[ItemType::helm]->gameObject().activeInHierarchy());
    EXPECT_TRUE(view.newItemDisplays[ItemType::weapon]->gameObject().activeInHierarchy());
    // Rarity 3 stands before rarity 1; the worn Schwert has no tile in the pane.
    EXPECT_EQ(Names(*view.itemPanels[0]), (std::vector<std::string>{"Axt", "Keule"}));
    EXPECT_EQ(LoggedErrors(), "");
}

// Equipping Keule sends the worn Schwert back to the pane, where it belongs after Axt. Unequipping
// then leaves the slot empty and puts Keule last, by rarity 3, 2, 1.
TEST_F(ItemViewsTest, EquippingAndUnequippingKeepTheTilesInTheirSortedPlaces) {
    BootWithAFewItems();
    auto& view = View<InventoryManager>(ViewIndex::inventory);
    view.ChangeTab(ItemType::weapon);
    Step();
    int changes = 0;
    // Connected after the tab change, so signals from that are not counted. The counter is
    // declared before the connection and therefore outlives it.
    const engine::Connection counting = ItemController::NewItemListChanged().Connect([&] { ++changes; });

    view.itemPanels[0]->FindChild("Keule")->GetComponent<ItemPanel>()->button->Press();
    EXPECT_EQ(items().inventory.GetEquippedItem(ItemType::weapon)->name, "Keule");
    // No frame has passed since the press, so the tiles must already agree with the inventory.
    EXPECT_EQ(Names(*view.itemPanels[0]), Names(items().inventory.GetSortedItems(ItemType::weapon)));
    EXPECT_EQ(Names(*view.itemPanels[0]), (std::vector<std::string>{"Axt", "Schwert"}));
    EXPECT_EQ(changes, 0);
    Shoot("inventory_equipped");

    view.DeequipItem();
    Step();
    EXPECT_EQ(Names(*view.itemPanels[0]), (std::vector<std::string>{"Axt", "Schwert", "Keule"}));
    EXPECT_FALSE(view.selectedItemPanel->mainPanel->activeSelf());
    EXPECT_TRUE(view.selectedItemPanel->emptyPanel->activeSelf());
    EXPECT_EQ(view.selectedItemPanel->highlightBackground->color, SelectedItemPanel::kEmptyTint);
    // An empty slot keeps the item image switched on, with a sprite of its own.
    ASSERT_TRUE(view.itemImage->gameObject().activeSelf());
    EXPECT_EQ(view.itemImage->sprite->name, "bettler");
    Shoot("inventory_empty_slot");
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(ItemViewsTest, TheDifficultyBadgeAndTheRaritySpriteFollowTheItem) {
    BootWithAFewItems();
    auto& view = View<InventoryManager>(ViewIndex::inventory);
    Difficulty difficulty = Difficulty::GetDifficulty();
    difficulty.SetUnlockLevel(5);
    struct Case {
        int madeAt, current;
        bool shown;
        std::string text;
    };
    // An item made at 3 shows a plain 3 while the current level is 5. At current level 2 the badge
    // shows a red 2 with the item's own 3 in brackets. An item made at 0 hides the badge's parent,
    // so its text is not compared.
    for (const Case& c : {Case{3, 5, true, "3"}, Case{3, 2, true, "<color=#ff0000>2</color> (3)"},
                          Case{0, 2, false, ""}}) {
        difficulty.ChangeLevel(c.current);
        difficulty.Save();
        const ItemPtr item = MakeItem("Helm", ItemType::helm);
        item->difficultyLevel = c.madeAt;
        view.SetDifficultyDisplay(item);
        EXPECT_EQ(view.difficultyDisplay->gameObject().parent()->activeSelf(), c.shown) << c.madeAt;
        if (c.shown) {
            EXPECT_EQ(view.difficultyDisplay->text, c.text);
        }
    }

    // Neither rarity has an icon to show, yet a tile must still be built. Its icon is off and it
    // keeps the normal background even when highlighted.
    for (const int rarity : {7, -3}) {
        const ItemPtr odd = MakeItem("Seltsam", ItemType::helm, rarity);
        auto* tile = ItemPanel::Initialize(ItemPanel::kTemplate, *view.itemPanels[2], odd, {});
        ASSERT_NE(tile, nullptr);
        tile->HighlightItem(true);
        EXPECT_FALSE(tile->rarityIcon->gameObject().activeSelf()) << rarity;
        EXPECT_EQ(tile->background->sprite, tile->normalBackground);
    }
    EXPECT_EQ(LoggedErrors(), "");
}

class SellingTest : public ItemViewsTest {
protected:
    // Three helms of rising worth, cheapest first on the sell list.
    MerchantManager& OpenMerchantWith(int count) {
        Inventory::Lists lists;
        // The levels are 3, 13 and 23 for three helms, so Helm0 is worth the least.
        for (int i = 0; i < count; ++i) lists[2].push_back(MakeItem("Helm" + std::to_string(i), ItemType::helm, 1, 3 + 10 * i));
        std::vector<ItemPtr> fresh;
        if (count > 1) fresh.push_back(lists[2].back());
        BootWith(Inventory({}, fresh, lists));
        // Set after the boot, because the start of the game writes this value too. At 0 an item
        // sells for its full gold value.
        prefs::kCurrentHexagonDifficulty.Set(0);
        auto& merchant = View<MerchantManager>(ViewIndex::merchant);
        merchant.OpenTab(1);
        return merchant;
    }
};

// The sold field is an index into the merchant's own order of items, and next is the name selected
// after the sale.
struct SaleCase {
    const char* name;
    int count;
    int sold;
    std::string next;  // "" for none
};

class SaleTest : public SellingTest, public testing::WithParamInterface<SaleCase> {};

TEST_P(SaleTest, SellingChoosesTheNextItemAndPaysThePrice) {
    const SaleCase& c = GetParam();
    MerchantManager& merchant = OpenMerchantWith(c.count);
    // A shop is no place to look at new items.
    EXPECT_EQ(items().inventory.newItems().size(), c.count > 1 ? 1u : 0u);
    const std::vector<ItemPtr> offered = items().inventory.GetItemsForMerchant();
    // Asserted because the index would pick another helm if the order were different.
    ASSERT_EQ(Names(offered)[static_cast<size_t>(c.sold)], "Helm" + std::to_string(c.sold));
    const ItemPtr sold = offered[static_cast<size_t>(c.sold)];
    merchant.SelectItem(sold);
    const int price = merchant.GetItemPrice(*sold);
    EXPECT_EQ(price, sold->GoldValue());  // area level 0, charisma 0
    merchant.Trade();
    // The first trade has already selected the next helm, which this call could sell as well. The
    // gold and the remaining names show that just one was sold.
    merchant.Trade();  // a second tap in the same frame
    EXPECT_EQ(prefs::kPlayerGold.Get(), 100 + price);
    std::vector<std::string> left = Names(offered);
    left.erase(left.begin() + c.sold);
    EXPECT_EQ(Names(items().inventory.GetItemsForMerchant()), left);
    EXPECT_EQ(merchant.selectedItem ? merchant.selectedItem->name : "", c.next);
    EXPECT_EQ(merchant.tradeButton->gameObject().activeSelf(), !c.next.empty());
    Step();
    EXPECT_EQ(Names(*merchant.itemPanels[1]), Names(items().inventory.GetItemsForMerchant()));
    Shoot(std::string("merchant_") + c.name);
    EXPECT_EQ(LoggedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaleTest,
                         testing::Values(SaleCase{"TheLastSelectsTheOneBefore", 3, 2, "Helm1"},
                                         SaleCase{"AMiddleOneSelectsTheNext", 3, 1, "Helm2"},
                                         SaleCase{"TheOnlyOneHidesTheTradeButton", 1, 0, ""}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SellingTest, ABoughtItemGetsItsSellTileInItsPlace) {
    MerchantManager& merchant = OpenMerchantWith(2);
    const ItemPtr bought = MakeItem("Gekauft", ItemType::helm, 1, 8);
    // The inventory gets the item before the merchant hears of the purchase. Level 8 lies between
    // Helm0 at 3 and Helm1 at 13, so the new tile belongs in the middle, without waiting for a
    // frame.
    items().AddItem(bought);
    merchant.OnBuy({.boughtItem = BoughtItem{bought}});
    EXPECT_EQ(Names(*merchant.itemPanels[1]), Names(items().inventory.GetItemsForMerchant()));
    EXPECT_EQ(Names(*merchant.itemPanels[1]), (std::vector<std::string>{"Helm0", "Gekauft", "Helm1"}));
}

}  // namespace
}  // namespace emberlore
