/*
 * Holds off touches for 0.75 seconds and then runs a callback. PanelManager drives the timer:
 * Continue starts it and Pause cancels it, until CallCallback destroys the panel.
 */
#include "frame/panels/block_action_panel.h"

#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace {
constexpr char kCallCallback[] = "CallCallback";
constexpr double kBlockSeconds = 0.75;
}  // namespace

void BlockActionPanel::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<BlockActionPanel>();
    AddPanelCanvas(*panel);
    panel.Dimmer("Sheet").Tint(engine::Color::Clear());
}

BlockActionPanel& BlockActionPanel::Initialize(engine::GameObject& parent, std::function<void()> callback) {
    if (auto* living = SinglePanel<BlockActionPanel>::Living()) return *living;
    auto& panel = SinglePanel<BlockActionPanel>::Create(kTemplate, &parent);
    panel.callback_ = std::move(callback);
    // Comes after the callback is stored, because AddPanel may call Continue or Pause before it
    // returns.
    PanelManager::AddPanel(&panel);
    return panel;
}

void BlockActionPanel::Pause() {
    CancelInvoke(kCallCallback);
    gameObject().SetActive(false);
}

void BlockActionPanel::Continue() {
    gameObject().SetActive(true);
    // The full time runs again: a block paused after 0.5 seconds still lasts another 0.75 once it
    // continues.
    Invoke(kCallCallback, kBlockSeconds, [this] { CallCallback(); });
}

void BlockActionPanel::CallCallback() {
    // Takes effect at the end of the frame. Asked for first, so that a failing callback cannot leave the
    // screen blocked.
    engine::GameObject::Destroy(&gameObject());
    if (callback_) callback_();
}

}  // namespace emberlore
