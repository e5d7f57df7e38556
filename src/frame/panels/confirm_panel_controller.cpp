/*
 * Opens a dialog with a header, a description and a button for each answer. Build lays out the
 * template, Initialize fills an instance of it, and AddButton gives a button the handler that
 * closes the dialog and runs the answer's callback. The dialog leaves the PanelManager stack
 * through OnDestroy in AbstractPanel, so the handler need not remove it.
 */
#include "frame/panels/confirm_panel_controller.h"

#include "engine/audio/sound_library.h"
#include "engine/scene/instantiate.h"
#include "frame/colors.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/ui/kit.h"
#include "frame/views/scene_behavior.h"
#include "frame/widgets/link_opener.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {
// Three buttons, the two gaps between them and the padding on both sides. It does not follow the
// number of answers passed in.
constexpr float kWidth = 3 * theme::kButtonSize.x + 2 * theme::kGap + 2 * theme::kPanelPadding;
}

void ConfirmPanelController::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<ConfirmPanelController>();
    AddPanelCanvas(*panel);
    const Box dialog = panel.Dialog(kWidth);
    panel->headerLabel = dialog.Title("Header");
    panel->descriptionLabel = dialog.Label("Description");
    LinkOpener::AddTo(panel->descriptionLabel->gameObject());
    panel->buttonPanel = &dialog.Row("Buttons").object();
    panel->buttonSound = engine::Sounds().Get(sound_paths::kButton);
}

ConfirmPanelController& ConfirmPanelController::Initialize(
    std::string_view templatePath, engine::GameObject& parent, std::string header, std::string description,
    const std::vector<ConfirmButtonSpecification>& buttons) {
    auto& panel = engine::Instantiate<ConfirmPanelController>(templatePath, &parent);
    PanelManager::AddPanel(&panel);
    panel.headerLabel->text = std::move(header);
    panel.descriptionLabel->gameObject().SetActive(!description.empty());
    panel.descriptionLabel->text = std::move(description);
    for (const ConfirmButtonSpecification& answer : buttons) panel.AddButton(answer);
    return panel;
}

void ConfirmPanelController::AddButton(const ConfirmButtonSpecification& answer) {
    // Counted before the button is added, so the numbering starts at 0.
    const std::string name = "Button" + std::to_string(buttonPanel->childCount());
    // The handler keeps its own copy of the callback, since the caller's list may be gone by the
    // time of the press.
    const auto button = Box(*buttonPanel).TextButton(name, answer.Text, [this, callback = answer.Callback] {
        SceneBehavior::PlaySound(buttonSound);
        // Takes effect at the end of the frame, also when the callback fails.
        engine::GameObject::Destroy(&gameObject());
        if (callback) callback();
    });
    if (answer.IsHighlighted) button->GetComponent<engine::ui::Image>()->color = Colors::buttonRed;
}

}  // namespace emberlore
