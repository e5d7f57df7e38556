/*
 * Builds a dialog with one button per kind of item and hands the tapped kind to the callback given
 * at opening. Build lays out the template, Initialize makes a panel from it and registers it, and
 * a tap runs ChooseItemType, which calls back and closes. The closing_ flag ties these together:
 * once it is set, Open no longer finds the panel and further taps do nothing.
 */
#include "items/item_chose_panel.h"

#include <array>

#include "art/merchant_pictures.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {

constexpr float kSlotSide = 200.0f;
// The position of a name is the itemIndex its button passes to the callback, so this order must
// match both the pictures and ItemType.
constexpr std::array<const char*, merchant_pictures::kSlotButtons.size()> kSlotNames{
    "Weapon", "Chest", "Helm", "Gloves", "Legs", "Shoes"};

}  // namespace

void ItemChosePanel::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<ItemChosePanel>();
    AddPanelCanvas(*panel);
    // Six slots fit as two rows of three: three sides and the two gaps between them, plus the
    // padding at both edges.
    const Box dialog = panel.Dialog(3 * kSlotSide + 2 * theme::kGap + 2 * theme::kPanelPadding);
    dialog.Title("Header", GameTexts::UIItemChosePanel::Choose);
    const Box slots = dialog.Grid("Slots", {kSlotSide, kSlotSide}).Height(2 * kSlotSide + theme::kGap);
    for (size_t kind = 0; kind < kSlotNames.size(); ++kind) {
        const auto slot = slots.Picture(kSlotNames[kind], merchant_pictures::kSlotButtons[kind]);
        slot.MakeButton(
            [panel = panel.operator->(), kind] { panel->ChooseItemType(static_cast<int>(kind)); });
    }
    panel->buttonSound = engine::Sounds().Get(sound_paths::kButton);
}

ItemChosePanel* ItemChosePanel::Open() {
    ItemChosePanel* open = SinglePanel<ItemChosePanel>::Living();
    return open && !open->closing_ ? open : nullptr;
}

ItemChosePanel* ItemChosePanel::Initialize(std::string_view templatePath, engine::GameObject* parent,
                                           Callback callback) {
    // The panel already open keeps its own callback; the one passed in now is dropped.
    if (ItemChosePanel* open = Open()) return open;
    if (!parent) {
        engine::Log::Error("The kind chooser was asked for without a place to open it");
        return nullptr;
    }
    ItemChosePanel& panel = SinglePanel<ItemChosePanel>::Create(templatePath, parent);
    panel.callback = std::move(callback);
    PanelManager::AddPanel(&panel);
    return &panel;
}

void ItemChosePanel::ChooseItemType(int itemIndex) {
    // A second tap before the panel is gone would buy a second chest.
    if (closing_) return;
    if (auto* source = Utility::GetGameControllerComponent<engine::AudioSource>())
        source->PlayOneShot(buttonSound);
    // Set before the callback runs, so Open already answers null if the callback asks for a
    // chooser.
    closing_ = true;
    if (callback) callback(itemIndex);
    Close();
}

void ItemChosePanel::Close() {
    // Close can also be called directly, so it marks the panel itself; otherwise Open could still
    // return an object that is about to go.
    closing_ = true;
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace emberlore
