/*
 * Shows one kind of item at a time and lets the player swap the equipped one by tapping. The
 * static Build creates the component and fills its widget references, and OnEnable connects it to
 * the ItemController. Two virtual methods, DisplayItems and ShowsPlaceholder, let a derived view
 * change the tiles and the empty header, while the tutorial drives the view through its own
 * interface.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "frame/views/scene_behavior.h"
#include "items/inventory.h"
#include "items/item_panels.h"
#include "world/tutorial/tutorial_inventory_view.h"

namespace engine {
class GameObject;
class TemplateRegistry;
namespace ui {
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class Box;
class ItemController;
class NewItemBanner;
class SelectedItemPanel;

// The inventory view: a tab per slot with the equipped item on top and the others of that kind as tiles.
class InventoryManager : public SceneBehavior, public TutorialInventoryView {
public:
    static constexpr float kOpenTabRaise = 17.0f;
    // {0} is the current difficulty and {1} the item's; used only while the current one is lower.
    static constexpr char kBanner[] = "<color=#ff0000>{0}</color> ({1})";
    static void Build(engine::GameObject& root);

    virtual void DisplayItems();
    void ChangeTab(ItemType index);
    void DisplayImage(const ItemPtr& item);
    void SetDifficultyDisplay(const ItemPtr& item);
    // Null empties the open tab's slot. An item must be of the open kind, because its own type is
    // not checked.
    void EquipItem(const ItemPtr& selectedItem);
    void DeequipItem();
    void EquipNothing() override { EquipItem(nullptr); }
    // By the kind list's stored order, for the narrator's lesson.
    void EquipWithIndex(int index) override;
    void CreateNewItemDisplays();
    void ClearNewItemDisplay(ItemType itemType);
    static void DeleteOldObjects(engine::GameObject& container);

    // The ItemType value of the open tab, written by ChangeTab.
    int openTabIndex = 0;

    // Not owned. Set by OnEnable; the methods that need it return early while it is null.
    ItemController* itemController = nullptr;
    engine::AudioClipPtr equipWeaponSound;
    // Filled by Build in ItemType order, like tabPanels, and indexed by that value.
    std::vector<engine::WeakRef<engine::GameObject>> itemPanels;
    std::vector<engine::WeakRef<engine::GameObject>> tabPanels;
    engine::WeakRef<engine::GameObject> bannerPanel;
    std::string bannerTemplate;
    std::string itemTemplate;
    engine::WeakRef<engine::ui::Image> categoryIcon;
    engine::WeakRef<engine::ui::Image> categoryBackground;
    engine::WeakRef<engine::ui::Text> itemLabel;
    engine::WeakRef<engine::ui::Image> itemImage;
    engine::WeakRef<engine::ui::Text> difficultyDisplay;
    engine::WeakRef<engine::ui::Text> goldLabel;
    engine::WeakRef<engine::ui::ScrollRect> scrollView;
    engine::WeakRef<SelectedItemPanel> selectedItemPanel;
    // Holds only kinds that have had a banner, so a lookup may find nothing.
    std::map<ItemType, engine::WeakRef<NewItemBanner>> newItemDisplays;

protected:
    // The merchant shows no one in an empty header.
    virtual bool ShowsPlaceholder() const { return true; }
    void OnEnable() override;
    void ShowContainer(size_t index);
    ItemPanel* FindTile(engine::GameObject& container, const ItemPtr& item) const;
    ItemPanel* AddTile(engine::GameObject& container, const ItemPtr& item, ItemPanel::Callback onTap);
    // Header pieces shared with the merchant.
    static void BuildHeader(const Box& sheet, InventoryManager& manager);
    static void BuildGold(const Box& sheet, InventoryManager& manager);

private:
    ItemPanel::Callback Equip();
};

}  // namespace emberlore
