#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "items/inventory.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class Difficulty;

// The item views look their pictures up by path: an item picture may be missing from the set.
namespace item_view_pictures {
// Null, and no error, for a picture that is not there.
engine::SpritePtr Find(std::string_view path);
}  // namespace item_view_pictures

// What an item tile shows: name, rarity, main stat and the first two extra attributes.
class AbstractItemPanel : public engine::Component {
public:
    // Nothing changes for no item.
    void SetValues(const ItemPtr& item);
    void DisplayAttribute(const Item& item, size_t index, const Difficulty& difficulty);
    // By identity: an equal copy of the item is another item.
    bool HasAttachedItem(const ItemPtr& item) const { return item && itemData == item; }
    void DisplayArrow(bool value);

    engine::WeakRef<engine::ui::Text> nameLabel;
    engine::WeakRef<engine::ui::Image> rarityIcon;
    engine::WeakRef<engine::ui::Text> mainAttributeLabel;
    engine::WeakRef<engine::ui::Image> mainAttributeIcon;
    std::array<engine::WeakRef<engine::ui::Text>, 2> attributeLabels;
    std::array<engine::WeakRef<engine::ui::Image>, 2> attributeIcons;
    engine::WeakRef<engine::ui::Image> equippedArrow;
    std::vector<engine::SpritePtr> raritySprites;  // by displayed rarity, from 1
    engine::SpritePtr attackSprite;
    engine::SpritePtr armorSprite;
    std::vector<engine::SpritePtr> attributeSprites;  // by ItemAttribute
    ItemPtr itemData;

protected:
    // Builds the labels and pictures into `root`, which the subclass has dressed.
    void BuildContent(engine::GameObject& root, float height);
    // A sprite of a table by a number from the item, none when the number falls outside it.
    static engine::SpritePtr At(const std::vector<engine::SpritePtr>& sprites, int index);
};

// A tile in a list of items; a tap equips or chooses its item.
class ItemPanel final : public AbstractItemPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/Items/ItemPanel";
    static constexpr float kHeight = 132.0f;
    static void Build(engine::GameObject& root);

    using Callback = std::function<void(const ItemPtr&)>;
    // A new tile under `parent`, named after the item.
    static ItemPanel* Initialize(std::string_view templatePath, engine::GameObject& parent, const ItemPtr& item,
                                 Callback equipCallback);

    void HighlightItem(bool value);

    engine::AudioClipPtr equipWeaponSound;
    std::vector<engine::SpritePtr> highlightedBackgroundSprites;  // by displayed rarity, from 1
    engine::SpritePtr normalBackground;
    engine::WeakRef<engine::ui::Image> background;
    engine::WeakRef<engine::ui::Image> equippedDot;
    engine::WeakRef<engine::ui::Button> button;
};

// The equipped item of the open tab, or the note that the slot is empty.
class SelectedItemPanel final : public AbstractItemPanel {
public:
    static constexpr engine::Color kEmptyTint{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f};

    // Into `root`; a tap on the item calls `onTap`.
    static SelectedItemPanel* Build(engine::GameObject& root, std::function<void()> onTap);

    void DisplayItem(const ItemPtr& item);

    engine::WeakRef<engine::ui::Image> highlightBackground;
    engine::WeakRef<engine::GameObject> emptyPanel;
    engine::WeakRef<engine::GameObject> mainPanel;
};

}  // namespace emberlore
