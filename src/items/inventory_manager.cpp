/*
 * Builds the inventory view and keeps its widgets in step with the inventory held by the
 * ItemController. Build makes the widgets and leaves weak references to them in the manager;
 * OnEnable then fetches the controller, makes the tiles and opens a tab. A tap on a tab runs
 * ChangeTab, which records the open kind in openTabIndex; a tap on a tile runs EquipItem, which
 * reads that kind back and updates the inventory, the tiles and the header. Tabs, tile containers
 * and banners are matched by the ItemType value, so their order must agree.
 */
#include "items/inventory_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "art/icon_pictures.h"
#include "art/inventory_pictures.h"
#include "art/item_pictures.h"
#include "art/reward_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "hero/difficulty.h"
#include "items/item_controller.h"
#include "items/item_view_layout.h"
#include "items/new_item_banner.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

using namespace item_view_layout;

// Tabs start 160 apart and are 144 wide, which leaves a gap of 16; the sixth ends at 5 * 160 + 144
// = 944.
constexpr engine::Vec2 kTabSize{144.0f, 108.0f};
constexpr float kTabStep = 160.0f;

// Indexed by the ItemType value, since Build casts the same index to ItemType. The names go to the
// tabs and the tile containers.
constexpr std::array<const char*, Inventory::kKinds> kKindNames = {"Weapon", "Chest", "Helm",
                                                                  "Gloves", "Legs",  "Shoes"};

size_t Index(ItemType type) { return static_cast<size_t>(type); }

// Cuts the name at its last dot, so "axe.png" becomes "axe" behind the folder; a name without a
// dot is kept whole.
std::string PicturePath(const Item& item) {
    std::string image = item.image;
    if (const size_t dot = image.rfind('.'); dot != std::string::npos) image.erase(dot);
    return (item.IsWeapon() ? item_pictures::kWeaponFolder : item_pictures::kEnemyFolder) + image;
}

engine::ui::RectTransform* RectOf(const engine::WeakRef<GameObject>& object) {
    return object ? &engine::ui::RectTransform::Of(*object) : nullptr;
}

}  // namespace

// --- building ---

void InventoryManager::BuildHeader(const Box& sheet, InventoryManager& manager) {
    const Box header = sheet.WoodPanel("Header")
                           .At(anchor::kTopLeft, {kLeft, -kBelowTitle}, {kColumnWidth, kHeaderHeight})
                           .Ground(Tone::Dark);
    manager.categoryBackground = header.Skin("Glow", inventory_pictures::kGlow).Stretch(Insets::All(24));
    manager.itemImage = header.Picture("Picture").At(anchor::kCenter, {0, 30}, {300, 300});
    manager.categoryIcon = header.Picture("CategoryIcon").At(anchor::kTopLeft, {28, -28}, {88, 88});
    const auto badge = header.Group("Difficulty").At(anchor::kTopRight, {-28, -28}, {240, 64}).MakeRow(6);
    badge.AlignChildren(anchor::kRight);
    manager.difficultyDisplay = badge.Label("Level").Font(theme::kSmallFont).Bold().FitWidth();
    // The label is as wide as its text, so wrapping is off to keep "2 (5)" on one line.
    manager.difficultyDisplay->style.wrap = false;
    badge.Picture("Icon", icon_pictures::kHardModeInline).Size({52, 52});
    manager.itemLabel = header.Label("ItemName")
                            .Dock(anchor::kBottom, 80, {.left = 24, .bottom = 16, .right = 24})
                            .Font(theme::kBodyFont)
                            .Bold();
}

void InventoryManager::BuildGold(const Box& sheet, InventoryManager& manager) {
    const auto gold = sheet.Group("Gold").At(anchor::kBottomLeft, {kLeft, 56}, {kColumnWidth, 80}).MakeRow(16);
    gold.Picture("Icon", icon_pictures::kGold).Size({72, 72});
    manager.goldLabel = gold.Label("Amount").Font(theme::kBodyFont).Bold().FitWidth();
    manager.goldLabel->style.wrap = false;
}

void InventoryManager::Build(GameObject& root) {
    // The tab buttons and the selected item's panel capture this raw pointer, so the manager must
    // live as long as they can be tapped.
    auto* manager = root.AddComponent<InventoryManager>();
    const Box sheet = BuildViewFrame(root, GameTexts::UIViewTitle::Inventory, kSheetSize, SideMenu::kWidth);
    BuildHeader(sheet, *manager);
    const auto selected = sheet.Group("Equipped").At(anchor::kTopLeft, {kLeft, -kBelowHeader},
                                                     {kColumnWidth, ItemPanel::kHeight});
    manager->selectedItemPanel =
        SelectedItemPanel::Build(selected.object(), [manager] { manager->DeequipItem(); });
    BuildGold(sheet, *manager);

    const Box tabs = sheet.Group("Tabs").At(anchor::kTopLeft, {kRight, -kBelowTitle}, {kListWidth, kTabsHeight});
    for (size_t i = 0; i < Inventory::kKinds; ++i) {
        // The callback captures i by value, so each button keeps its own kind after the loop has
        // ended.
        const auto tab = tabs.Inset(std::string(kKindNames[i]) + "Tab")
                             .At(anchor::kBottomLeft, {static_cast<float>(i) * kTabStep, 0}, kTabSize)
                             .MakeButton([manager, i] {
                                 // The click is played here and not in ChangeTab, so OnEnable can
                                 // open a tab without it.
                                 SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
                                 manager->ChangeTab(static_cast<ItemType>(i));
                             });
        // ChangeTab looks this child up by the name "Icon" and copies its sprite to the header. A
        // kind without a sprite therefore has no icon in either place.
        const auto icon = tab.Picture("Icon").Stretch(Insets::All(14));
        if (engine::SpritePtr sprite = item_view_pictures::Find(reward_pictures::kItemTypeIcons[i]))
            icon->sprite = sprite;
        else
            icon.Hidden();
        manager->tabPanels.emplace_back(&tab.object());
    }
    // Covers the same rectangle as the tabs, which lets CreateNewItemDisplays use a tab's x
    // position for its banner unchanged.
    manager->bannerPanel = &sheet.Group("Banners")
                                .At(anchor::kTopLeft, {kRight, -kBelowTitle}, {kListWidth, kTabsHeight})
                                .IgnoreLayout()
                                .object();

    const auto list = sheet.ScrollView("Items").At(anchor::kTopLeft, {kRight, -kListTop}, kListSize);
    manager->scrollView = list;
    for (size_t i = 0; i < Inventory::kKinds; ++i) {
        // The first kind takes the content the scroll view already has and the others add their
        // own. All six share one scroll view, and ShowContainer picks the one that is shown.
        const auto container = i == 0 ? list.Content() : list.AddContent(kKindNames[i]);
        container.object().SetName(kKindNames[i]);
        manager->itemPanels.emplace_back(&container.object());
    }
    manager->itemTemplate = ItemPanel::kTemplate;
    manager->bannerTemplate = NewItemBanner::kTemplate;
    manager->equipWeaponSound = engine::Sounds().Get(sound_paths::kEquip);
}

// --- enabling ---

void InventoryManager::OnEnable() {
    // The order of the calls below matters. ChangeTab clears the new items of the kind it opens
    // and fades that kind's banner, so the banners have to be made from the counts first. It only
    // switches containers and makes no tiles, so DisplayItems has to fill them. The gold amount is
    // read once here and does not follow later changes by itself.
    itemController = Utility::GetGameControllerComponent<ItemController>();
    if (!itemController) return;
    CreateNewItemDisplays();
    DisplayItems();
    ChangeTab(itemController->GetLastOptainedType());
    if (engine::ui::Text* label = goldLabel.get()) label->text = std::to_string(prefs::kPlayerGold.Get());
}

ItemPanel* InventoryManager::AddTile(GameObject& container, const ItemPtr& item, ItemPanel::Callback onTap) {
    return ItemPanel::Initialize(itemTemplate, container, item, std::move(onTap));
}

// The item's kind is not passed on: EquipItem takes it from the open tab, which fits because
// ShowContainer leaves only that tab's tiles active.
ItemPanel::Callback InventoryManager::Equip() {
    return [this](const ItemPtr& item) { EquipItem(item); };
}

void InventoryManager::DisplayItems() {
    if (!itemController) return;
    // Rebuilds the tiles of all kinds, not just the open one, so a later change of tab needs no
    // refill. Tiles are made in the order of GetSortedItems, and EquipItem counts on that order
    // when it puts a single tile back.
    for (size_t i = 0; i < itemPanels.size() && i < Inventory::kKinds; ++i) {
        GameObject* container = itemPanels[i].get();
        if (!container) continue;
        DeleteOldObjects(*container);
        for (const ItemPtr& item : itemController->inventory.GetSortedItems(static_cast<ItemType>(i)))
            AddTile(*container, item, Equip());
    }
}

void InventoryManager::DeleteOldObjects(GameObject& container) {
    // Detached at once, so that tiles made in the same frame take the places they are given.
    while (container.childCount() > 0) {
        // SetParent(nullptr) is what lowers childCount and so ends the loop. Taking the last child
        // first leaves the places of the others alone.
        GameObject* child = container.GetChild(container.childCount() - 1);
        child->SetParent(nullptr);
        GameObject::Destroy(child);
    }
}

void InventoryManager::ShowContainer(size_t index) {
    // An index past the end hides every container and leaves the scroll view's content as it was.
    for (size_t i = 0; i < itemPanels.size(); ++i) {
        if (GameObject* container = itemPanels[i].get()) container->SetActive(i == index);
    }
    engine::ui::ScrollRect* view = scrollView.get();
    if (view && index < itemPanels.size() && itemPanels[index]) {
        // The scroll view has to follow the visible container, or it would go on scrolling a
        // hidden one. Going to the top keeps the position in a long list from carrying over to a
        // short one.
        view->content = &engine::ui::RectTransform::Of(*itemPanels[index]);
        view->ScrollToTop();
    }
}

void InventoryManager::ChangeTab(ItemType index) {
    if (!itemController) return;
    // Set before anything is shown, because EquipItem and EquipWithIndex act on the kind stored
    // here.
    openTabIndex = static_cast<int>(index);
    // The new items and their banner are cleared together: opening the tab counts as having looked
    // at them.
    itemController->ClearNewItems(index);
    ClearNewItemDisplay(index);
    ShowContainer(Index(index));
    for (size_t i = 0; i < tabPanels.size(); ++i) {
        // The height is assigned and not added to, so opening the same tab twice does not raise it
        // twice, and the tab opened before drops back to 0.
        if (engine::ui::RectTransform* tab = RectOf(tabPanels[i]))
            tab->anchoredPosition.y = i == Index(index) ? kOpenTabRaise : 0.0f;
    }
    const ItemPtr equipped = itemController->inventory.GetEquippedItem(index);
    DisplayImage(equipped);
    if (SelectedItemPanel* panel = selectedItemPanel.get()) panel->DisplayItem(equipped);
    if (engine::ui::Image* icon = categoryIcon.get()) {
        // A missing tab, child or image ends in a null sprite, which hides the header icon instead
        // of leaving the last kind's icon there.
        GameObject* tabIcon = Index(index) < tabPanels.size() && tabPanels[Index(index)]
                                  ? tabPanels[Index(index)]->FindChild("Icon")
                                  : nullptr;
        auto* image = tabIcon ? tabIcon->GetComponent<engine::ui::Image>() : nullptr;
        icon->sprite = image ? image->sprite : nullptr;
        icon->gameObject().SetActive(icon->sprite != nullptr);
    }
}

// --- the header ---

void InventoryManager::DisplayImage(const ItemPtr& item) {
    // Stays null if no picture is found, and the image is then hidden below. Without an item the
    // name is emptied and the glow hidden, so nothing of the item shown before remains.
    engine::SpritePtr picture;
    if (item) {
        picture = item_view_pictures::Find(PicturePath(*item));
        if (engine::ui::Text* label = itemLabel.get()) {
            label->text = item->Name();
            label->color = item->Color();
        }
        if (engine::ui::Image* background = categoryBackground.get()) {
            background->color = item->HighlightColor();
            background->gameObject().SetActive(true);
        }
    } else {
        if (ShowsPlaceholder()) picture = item_view_pictures::Find(inventory_pictures::kUnarmoredHero);
        if (engine::ui::Text* label = itemLabel.get()) label->text.clear();
        if (engine::ui::Image* background = categoryBackground.get()) background->gameObject().SetActive(false);
    }
    if (engine::ui::Image* image = itemImage.get()) {
        image->sprite = picture;
        image->gameObject().SetActive(picture != nullptr);
    }
    SetDifficultyDisplay(item);
}

void InventoryManager::SetDifficultyDisplay(const ItemPtr& item) {
    engine::ui::Text* label = difficultyDisplay.get();
    if (!label) return;
    // The badge is the row holding both label and icon, so switching off the label's parent hides
    // the two together. The label must stay a direct child of that row.
    GameObject& badge = *label->gameObject().parent();
    badge.SetActive(item && item->difficultyLevel > 0);
    if (!item || item->difficultyLevel <= 0) return;
    const int current = Difficulty::GetDifficulty().Level();
    // With the current difficulty at 2 and an item of level 5 this gives "2 (5)" with the 2 in
    // red; at 5 or above it gives just "5".
    label->text = current < item->difficultyLevel ? engine::Format(kBanner, current, item->difficultyLevel)
                                                  : std::to_string(item->difficultyLevel);
}

// --- equipping ---

void InventoryManager::EquipItem(const ItemPtr& selectedItem) {
    if (!itemController) return;
    // The slot comes from the open tab and not from the item, since the item may be null, which
    // means emptying the slot.
    const auto kind = static_cast<ItemType>(openTabIndex);
    GameObject* container = Index(kind) < itemPanels.size() ? itemPanels[Index(kind)].get() : nullptr;
    if (selectedItem && container) {
        if (ItemPanel* tile = FindTile(*container, selectedItem)) {
            // Detached before it is destroyed, so that the old tile is not counted among the
            // siblings when the replaced item's tile gets its index below.
            tile->gameObject().SetParent(nullptr);
            GameObject::Destroy(&tile->gameObject());
        }
    }
    // Null when the slot held nothing; then no tile is added.
    const ItemPtr replaced = itemController->EquipItem(selectedItem, kind);
    if (replaced && container) {
        // Sorted only after the swap, when the replaced item is back in the kind list and can be
        // found there by identity. If the order is now a, r, b and r came back, its tile moves to
        // index 1. That index is right only while the other tiles stand in sorted order.
        const std::vector<ItemPtr> sorted = itemController->inventory.GetSortedItems(kind);
        const auto at = std::ranges::find(sorted, replaced);
        if (ItemPanel* tile = AddTile(*container, replaced, Equip()); tile && at != sorted.end())
            tile->gameObject().SetSiblingIndex(static_cast<size_t>(at - sorted.begin()));
    }
    if (SelectedItemPanel* panel = selectedItemPanel.get()) panel->DisplayItem(selectedItem);
    DisplayImage(selectedItem);
}

void InventoryManager::DeequipItem() {
    // Asked for before the change and without checking the slot, so it also sounds when nothing
    // was equipped.
    Utility::PlaySingleSound(equipWeaponSound);
    EquipItem(nullptr);
}

void InventoryManager::EquipWithIndex(int index) {
    if (!itemController) return;
    // The index counts in stored order, which can differ from the order of the tiles. The check
    // for null matters: passing null on to EquipItem would empty the slot.
    if (ItemPtr item = itemController->inventory.GetItemByIndex(index, static_cast<ItemType>(openTabIndex)))
        EquipItem(item);
}

ItemPanel* InventoryManager::FindTile(GameObject& container, const ItemPtr& item) const {
    // Looks at direct children only and skips those without an ItemPanel; null means the item has
    // no tile here.
    for (const auto& child : container.children()) {
        auto* tile = child->GetComponent<ItemPanel>();
        if (tile && tile->HasAttachedItem(item)) return tile;
    }
    return nullptr;
}

// --- new-item banners ---

void InventoryManager::CreateNewItemDisplays() {
    if (!itemController) return;
    const std::map<ItemType, int> counts = itemController->GetGroupedNewItems();
    for (size_t i = 0; i < Inventory::kKinds; ++i) {
        const auto kind = static_cast<ItemType>(i);
        const auto count = counts.find(kind);
        // No new items of this kind: a banner left from an earlier call fades, and none is made.
        if (count == counts.end() || count->second <= 0) {
            ClearNewItemDisplay(kind);
            continue;
        }
        // The lookup adds an empty entry for a kind seen for the first time, which is filled
        // below. If the template yields no banner, the entry stays empty until the clean-up after
        // the loop.
        NewItemBanner* banner = newItemDisplays[kind].get();
        if (!banner && bannerPanel) {
            GameObject* holder = engine::TemplateRegistry::Current().Instantiate(bannerTemplate, bannerPanel.get());
            banner = holder ? holder->GetComponentInChildren<NewItemBanner>(true) : nullptr;
            newItemDisplays[kind] = banner;
        }
        if (!banner) continue;
        // The holder is what gets moved, so the template must keep the banner as a direct child of
        // its root.
        GameObject& holder = *banner->gameObject().parent();
        engine::Color tint = engine::Color::White();
        if (i < tabPanels.size() && tabPanels[i]) {
            engine::ui::RectTransform& tab = engine::ui::RectTransform::Of(*tabPanels[i]);
            engine::ui::RectTransform& place = engine::ui::RectTransform::Of(holder);
            // Sets x to the tab's right edge less three quarters of the holder's width: a tab at
            // 160 and a holder 64 wide give 160 + 144 - 48 = 256. The y value uses the tab's fixed
            // height, so a raised tab does not lift its banner.
            place.anchoredPosition.x = tab.anchoredPosition.x + kTabSize.x - place.sizeDelta.x * 0.75f;
            place.anchoredPosition.y = kTabSize.y - place.sizeDelta.y * 0.4f;
            if (auto* image = tabPanels[i]->GetComponent<engine::ui::Image>()) tint = image->color;
        }
        banner->ShowSelf(std::to_string(count->second), tint);
    }
    // Drops kinds whose banner was never made or no longer exists.
    std::erase_if(newItemDisplays, [](const auto& entry) { return !entry.second; });
}

void InventoryManager::ClearNewItemDisplay(ItemType itemType) {
    // Uses find because the index operator would add an empty entry for a kind without a banner.
    const auto found = newItemDisplays.find(itemType);
    if (found == newItemDisplays.end()) return;
    NewItemBanner* banner = found->second.get();
    // A hidden banner has nothing to fade, and a fade left pending would hide it when it is shown next.
    if (banner && banner->gameObject().activeInHierarchy()) banner->Fade();
}

}  // namespace emberlore
