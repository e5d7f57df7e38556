/*
 * Builds and fills the two views of an item: the tappable tile in a list and the display of what
 * is equipped. Both create their icons and labels with BuildContent and fill them with SetValues,
 * which also remembers the item. The arrow, the dot and the highlight take their colours or
 * pictures from that remembered item, so SetValues has to come before them. Pictures are looked up
 * by position in lists, and a missing one hides its icon.
 */
#include "items/item_panels.h"

#include <string>
#include <utility>

#include "art/inventory_pictures.h"
#include "art/reward_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/ui/kit.h"
#include "frame/views/scene_behavior.h"
#include "hero/difficulty.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;
using engine::SpritePtr;

namespace item_view_pictures {
// Asks whether the picture exists before getting it, so a missing one becomes null, which
// ShowSprite turns into a hidden icon.
SpritePtr Find(std::string_view path) {
    return engine::Pictures().Exists(path) ? engine::Pictures().Get(path) : nullptr;
}
}  // namespace item_view_pictures

namespace {

constexpr float kStatIcon = 44.0f;
constexpr float kTextLeft = 128.0f;
constexpr float kArrowRoom = 88.0f;

template <size_t N>
std::vector<SpritePtr> FindAll(const std::array<const char*, N>& paths) {
    std::vector<SpritePtr> sprites;
    // A missing picture is kept as a null entry. Leaving it out would shift the later ones, and
    // their positions stand for rarities and attributes.
    for (const char* path : paths) sprites.push_back(item_view_pictures::Find(path));
    return sprites;
}

// A picture without a sprite would draw as a flat colour.
void ShowSprite(engine::ui::Image* image, SpritePtr sprite) {
    if (!image) return;
    // The test has to come before the move, which may leave `sprite` empty.
    image->gameObject().SetActive(sprite != nullptr);
    image->sprite = std::move(sprite);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

// --- the shared part ---

SpritePtr AbstractItemPanel::At(const std::vector<SpritePtr>& sprites, int index) {
    // An index outside the list gives null instead of reading past it, so callers can pass a
    // computed position unchecked.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

void AbstractItemPanel::BuildContent(GameObject& root, float height) {
    const Box box = Widget<engine::ui::RectTransform>(Box(root), &Box(root).rect()).Ground(Tone::Dark);
    const float icon = height - 36.0f;
    rarityIcon = box.Picture("Rarity").At(anchor::kLeft, {16, 0}, {icon, icon});
    nameLabel = box.Label("Name")
                    .Span({0, 0.5f}, {1, 1}, {.left = kTextLeft, .right = kArrowRoom, .top = 8})
                    .Font(theme::kSmallFont)
                    .Bold()
                    .Align(engine::TextAlign::Left);
    const auto stats = box.Group("Stats")
                           .Span({0, 0}, {1, 0.5f}, {.left = kTextLeft, .bottom = 10, .right = kArrowRoom})
                           .MakeRow(10)
                           .AlignChildren(anchor::kLeft);
    // Adds an icon and then its label to the row, so the number follows its picture. Both are
    // returned to be stored in the panel's fields.
    const auto stat = [&](const char* name) {
        auto picture = stats.Picture(std::string(name) + "Icon").Size({kStatIcon, kStatIcon});
        auto label = stats.Label(std::string(name) + "Label").Font(theme::kSmallFont).FitWidth();
        // The label takes its width from the text, so the number has to stay on one line.
        label->style.wrap = false;
        return std::pair<engine::ui::Image*, engine::ui::Text*>(picture, label);
    };
    std::tie(mainAttributeIcon, mainAttributeLabel) = stat("Main");
    for (size_t i = 0; i < attributeLabels.size(); ++i) {
        const auto [picture, label] = stat(i == 0 ? "First" : "Second");
        attributeIcons[i] = picture;
        attributeLabels[i] = label;
    }
    equippedArrow = box.Picture("Arrow", inventory_pictures::kEquippedArrow)
                        .At(anchor::kRight, {-20, 0}, {56, 56})
                        .Hidden();

    // The pictures are looked up once while building; SetValues then only chooses among them.
    raritySprites = FindAll(inventory_pictures::kRarities);
    attributeSprites = FindAll(reward_pictures::kAttributeIcons);
    attackSprite = item_view_pictures::Find(reward_pictures::kWeaponIcon);
    armorSprite = item_view_pictures::Find(reward_pictures::kArmorIcon);
}

void AbstractItemPanel::SetValues(const ItemPtr& item) {
    // A null item leaves the previous texts and itemData standing, so the caller has to hide the
    // content itself, as DisplayItem does.
    if (!item) return;
    itemData = item;
    // Read once and passed on, so the main value and the attributes are computed under the same
    // difficulty.
    const Difficulty difficulty = Difficulty::GetDifficulty();
    if (engine::ui::Text* label = nameLabel.get()) {
        label->text = item->Name();
        label->color = item->Color();
    }
    // The displayed rarity runs from 2 to 6, so positions 1 to 5 are used here.
    ShowSprite(rarityIcon.get(), At(raritySprites, item->OpticalRarity() - 1));
    ShowSprite(mainAttributeIcon.get(), item->IsWeapon() ? attackSprite : armorSprite);
    if (engine::ui::Text* label = mainAttributeLabel.get()) label->text = std::to_string(item->GetValue(difficulty));
    // Runs over the labels rather than the item's attributes, so a label left from an earlier item
    // with more attributes is hidden again.
    for (size_t i = 0; i < attributeLabels.size(); ++i) DisplayAttribute(*item, i, difficulty);
}

void AbstractItemPanel::DisplayAttribute(const Item& item, size_t index, const Difficulty& difficulty) {
    const auto attributes = item.GetAttributes(difficulty);
    engine::ui::Text* label = attributeLabels.at(index).get();
    engine::ui::Image* icon = attributeIcons.at(index).get();
    // For an item with one attribute, index 1 is past the end: both flags are false, and the icon
    // and the label disappear.
    const bool shown = index < attributes.size() &&
                       At(attributeSprites, static_cast<int>(attributes[index].first)) != nullptr;
    // An attribute whose picture is missing still shows its number.
    const bool known = index < attributes.size() && static_cast<int>(attributes[index].first) >= 0 &&
                       static_cast<size_t>(attributes[index].first) < attributeSprites.size();
    ShowSprite(icon, shown ? At(attributeSprites, static_cast<int>(attributes[index].first)) : nullptr);
    SetActive(label, known);
    if (known && label) label->text = std::to_string(attributes[index].second);
}

void AbstractItemPanel::DisplayArrow(bool value) {
    engine::ui::Image* arrow = equippedArrow.get();
    if (!arrow) return;
    // Without an item there is no colour to show, so the arrow stays hidden whatever the caller
    // asks for.
    arrow->gameObject().SetActive(value && itemData);
    if (itemData) arrow->color = itemData->Color();
}

// --- tiles in a list ---

void ItemPanel::Build(GameObject& root) {
    auto* panel = root.AddComponent<ItemPanel>();
    const Box box(root);
    Widget<engine::ui::RectTransform>(box, &box.rect()).Height(kHeight);
    panel->normalBackground = engine::Pictures().Get(inventory_pictures::kNormalBackground);
    panel->highlightedBackgroundSprites = FindAll(inventory_pictures::kHighlightedBackgrounds);
    const auto background = box.Add<engine::ui::Image>();
    background->sprite = panel->normalBackground;
    panel->background = background;
    // No listener is attached yet, because the item is not known before Initialize.
    panel->button = box.MakeButton();
    panel->BuildContent(root, kHeight);
    panel->equippedDot = box.Picture("Dot", inventory_pictures::kEquippedDot).At(anchor::kTopRight, {-14, -14}, {28, 28}).Hidden();
    panel->equipWeaponSound = engine::Sounds().Get(sound_paths::kEquip);
}

ItemPanel* ItemPanel::Initialize(std::string_view templatePath, GameObject& parent, const ItemPtr& item,
                                 Callback equipCallback) {
    GameObject* object = engine::TemplateRegistry::Current().Instantiate(std::string(templatePath), &parent);
    auto* panel = object ? object->GetComponent<ItemPanel>() : nullptr;
    if (!panel) return nullptr;
    if (item) object->SetName(item->Name());
    panel->SetValues(item);
    if (engine::ui::Button* button = panel->button.get()) {
        // The listener holds the item by shared pointer, so the item lives at least as long as the
        // listener. The panel is a plain pointer, which relies on the button sitting on the
        // panel's own object. The sound is played first, and the panel is not touched after the
        // callback, which may rebuild the list.
        button->AddListener([panel, item, equipCallback = std::move(equipCallback)] {
            SceneBehavior::PlaySound(panel->equipWeaponSound);
            if (equipCallback) equipCallback(item);
        });
    }
    return panel;
}

void ItemPanel::HighlightItem(bool value) {
    if (engine::ui::Image* image = background.get()) {
        // No highlight, no item and no picture for the rarity all end in the normal background, so
        // the tile is not left without one.
        SpritePtr highlighted = value && itemData ? At(highlightedBackgroundSprites, itemData->OpticalRarity() - 1) : nullptr;
        image->sprite = highlighted ? highlighted : normalBackground;
    }
    DisplayArrow(value);
    if (engine::ui::Image* dot = equippedDot.get()) {
        dot->gameObject().SetActive(value && itemData);
        if (itemData) dot->color = itemData->Color();
    }
}

// --- the equipped item ---

SelectedItemPanel* SelectedItemPanel::Build(GameObject& root, std::function<void()> onTap) {
    auto* panel = root.AddComponent<SelectedItemPanel>();
    const Box box(root);
    // The negative insets let the highlight reach 14 beyond each edge, and it is created before
    // the panels that cover its middle, so it shows as a rim around them.
    panel->highlightBackground = box.Skin("Highlight", ui_pictures::kHighlight).Stretch(Insets::All(-14));
    const auto main = box.Group("Main").Stretch();
    main.Add<engine::ui::Image>()->sprite = engine::Pictures().Get(inventory_pictures::kNormalBackground);
    main.MakeButton(std::move(onTap));
    panel->mainPanel = &main.object();
    // The content goes under the main group and not under the root, so switching that group off
    // hides icons, labels and arrow together.
    panel->BuildContent(main.object(), ItemPanel::kHeight);
    // Covers the same area as the main group, so DisplayItem has to switch exactly one of the two
    // on.
    const auto empty = box.Group("Empty").Stretch();
    empty.Add<engine::ui::Image>()->sprite = engine::Pictures().Get(inventory_pictures::kNormalBackground);
    empty.Ground(Tone::Dark).Label("Label", GameTexts::UIInventory::NothingEquipped).Stretch(Insets::All(16)).Font(theme::kSmallFont);
    panel->emptyPanel = &empty.object();
    return panel;
}

void SelectedItemPanel::DisplayItem(const ItemPtr& item) {
    // For null this changes nothing; the old values remain but go out of sight with the main panel
    // below.
    SetValues(item);
    if (engine::ui::Image* background = highlightBackground.get())
        background->color = item ? item->HighlightColor() : kEmptyTint;
    if (GameObject* panel = mainPanel.get()) panel->SetActive(item != nullptr);
    if (GameObject* panel = emptyPanel.get()) panel->SetActive(item == nullptr);
    // Comes after SetValues, since the arrow is tinted with the colour of the remembered item.
    if (item) DisplayArrow(true);
}

}  // namespace emberlore
