/*
 * Takes one dialog through waiting, success and failure. The setters hand a sign, a header, an
 * optional button text and a callback to Show, which replaces the whole state, so they can follow
 * one another in any order. Initialize finds or creates the dialog, and OnButton closes it and
 * runs the stored callback.
 */
#include "frame/panels/loading_dialog.h"

#include <cmath>
#include <utility>

#include "art/ui_pictures.h"
#include "engine/core/time.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace {
constexpr float kWidth = 900.0f;
constexpr float kHeaderFont = 46.0f;  // its headers are whole sentences
constexpr float kDegreesPerSecond = 300.0f;
}  // namespace

void LoadingDialog::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<LoadingDialog>();
    AddPanelCanvas(*panel);
    const Box dialog = panel.Dialog(kWidth);
    const Box signs = dialog.Row("Signs");
    panel->loadingSpinner = signs.Picture("Spinner", ui_pictures::kSpinner);
    panel->checkmark = signs.Picture("Checkmark", ui_pictures::kCheckMark).Hidden();
    panel->cross = signs.Picture("Cross", ui_pictures::kCross).Hidden();
    panel->header = dialog.Title("Header").Font(kHeaderFont);
    panel->button = dialog.Row("Buttons").Hidden().TextButton("Button", {}, [panel] { panel->OnButton(); });
}

LoadingDialog& LoadingDialog::Initialize(engine::GameObject& parent,
                                         const std::function<void(LoadingDialog&)>& initCallback) {
    LoadingDialog* dialog = SinglePanel<LoadingDialog>::Living();
    // The parent counts only when a dialog has to be made; a living one stays where it is.
    if (!dialog) dialog = &SinglePanel<LoadingDialog>::Create(kTemplate, &parent);
    // Must not be empty, since calling an empty std::function throws.
    initCallback(*dialog);
    return *dialog;
}

void LoadingDialog::SetLoading(std::string headerText) {
    // Without a button the player cannot dismiss the dialog; it stays until the code calls Close
    // or another setter.
    Show(loadingSpinner, std::move(headerText), std::nullopt, {});
}

void LoadingDialog::SetLoadingWithCancel(std::string headerText, Callback callback) {
    Show(loadingSpinner, std::move(headerText), GameTexts::LoadingDialog::Cancel, std::move(callback));
}

void LoadingDialog::SetSuccess(std::string headerText, Callback callback) {
    Show(checkmark, std::move(headerText), GameTexts::LoadingDialog::Ok2, std::move(callback));
}

void LoadingDialog::SetFail(std::string headerText, Callback callback) {
    Show(cross, std::move(headerText), GameTexts::LoadingDialog::Ok, std::move(callback));
}

void LoadingDialog::Close() {
    // OnDestroy still calls PanelManager::RemovePanel, which finds no entry for this dialog to
    // erase.
    engine::GameObject::Destroy(&gameObject());
}

void LoadingDialog::Update() {
    engine::Transform& spinner = loadingSpinner->transform();
    // Unscaled time keeps the spinner turning while game time stands still. A turn takes 360 / 300
    // = 1.2 seconds, and fmod keeps the angle from growing: -358 - 5 = -363 becomes -3.
    spinner.SetLocalRotation(
        std::fmod(spinner.localRotation() - kDegreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f));
}

void LoadingDialog::Show(const engine::ui::Image* sign, std::string headerText,
                         std::optional<GameText> buttonText, Callback callback) {
    // Signs are compared by address, so the one passed in is shown and the other two are hidden.
    for (const auto* image : {loadingSpinner, checkmark, cross}) image->gameObject().SetActive(image == sign);
    header->text = std::move(headerText);
    // With its row, which would otherwise leave a gap.
    button->gameObject().parent()->SetActive(buttonText.has_value());
    if (buttonText)
        button->gameObject().GetComponentInChildren<engine::ui::Text>(true)->text = buttonText->Value();
    // Replaced even by an empty callback, so that one from an earlier state cannot run under a
    // later button.
    buttonCallback_ = std::move(callback);
}

// A second press before the dialog is gone finds no callback, unless a setter has stored a new
// one.
void LoadingDialog::OnButton() {
    // Takes effect at the end of the frame, also when the callback fails.
    Close();
    // The callback may call a setter, which replaces the stored one.
    if (const Callback callback = std::exchange(buttonCallback_, {})) callback();
}

}  // namespace emberlore
