/*
 * Shows queued progress messages one after another, three seconds each unless something moves them
 * on. AddActivity queues an item and opens a window if none is living; PanelManager calls Continue
 * when the window may run, which shows the front item and starts the timer. ChangeMessage drops
 * that item and shows the next, until the queue is empty and ClearAll destroys the window.
 */
#include "frame/panels/progress_window_controller.h"

#include <algorithm>
#include <deque>

#include "engine/audio/sound_library.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {

constexpr char kChangeMessage[] = "ChangeMessage";
constexpr double kSecondsPerMessage = 3.0;
constexpr float kWidth = 760.0f;

struct ProgressWindowItem {
    std::string Title;
    std::string Message;
    bool WithSound = false;
};

// The first is the one on show. The queue outlasts the window.
std::deque<ProgressWindowItem>& MessageList() {
    return engine::Service<std::deque<ProgressWindowItem>>();
}

using Window = SinglePanel<ProgressWindowController>;

engine::GameObject* MenuCanvas() {
    const ReferenceScene* scene = ReferenceScene::Instance();
    return scene ? scene->menuCanvas.get() : nullptr;
}

}  // namespace

void ProgressWindowController::Build(engine::GameObject& root) {
    const auto window = Box(root).Add<ProgressWindowController>();
    AddPanelCanvas(*window);
    const auto board =
        window.WoodPanel("Window").At(anchor::kTop, {0, -theme::kGap}).Width(kWidth).FitHeight();
    // Lets touches on the board through to what lies beneath it.
    board->raycastTarget = false;
    board.MakeColumn(theme::kGap / 4).Padding(Insets::Symmetric(44, 32));
    window->title = board.Label("Title").Bold().Tint(palette::kGold);
    window->content = board.Label("Content").Font(theme::kSmallFont);
    window->sound = engine::Sounds().Get(sound_paths::kProgressMessage);
}

void ProgressWindowController::AddActivity(std::string title, std::string message, bool withSound) {
    // Counted before the new item goes in, which would otherwise match itself.
    const bool titleQueued = std::ranges::count(MessageList(), title, &ProgressWindowItem::Title) > 0;
    MessageList().push_back({std::move(title), std::move(message), withSound});
    ProgressWindowController* window = Window::Living();
    if (!window) {
        window = &Window::Create(kTemplate, MenuCanvas());
        // May call Continue at once, so the item has to be queued by now: with an empty queue
        // ShowMessage would destroy the new window.
        PanelManager::AddPanel(window);
    }
    // A repeated title does not wait for the timer: with A on show, adding a second A drops the
    // first and shows the new one.
    if (titleQueued) window->ChangeMessage();
}

void ProgressWindowController::ClearAll() {
    MessageList().clear();
    if (auto* window = Window::Living()) {
        window->CancelInvoke(kChangeMessage);
        engine::GameObject::Destroy(&window->gameObject());
    }
}

void ProgressWindowController::Pause() {
    gameObject().SetActive(false);
    isPaused_ = true;
    CancelInvoke(kChangeMessage);
}

void ProgressWindowController::Continue() {
    gameObject().SetActive(true);
    isPaused_ = false;
    // The front item starts over after a pause, with its full three seconds and its sound.
    ShowMessage();
}

void ProgressWindowController::ShowMessage() {
    if (MessageList().empty()) return ClearAll();
    const ProgressWindowItem& item = MessageList().front();
    title->text = item.Title;
    content->text = item.Message;
    // AddActivity can get here while the timer runs. Left alone, a timer two seconds old would
    // take the new message away after one.
    CancelInvoke(kChangeMessage);
    Invoke(kChangeMessage, kSecondsPerMessage, [this] { ChangeMessage(); });
    if (item.WithSound) Utility::PlaySingleSound(sound);
}

void ProgressWindowController::ChangeMessage() {
    // A paused window keeps its front item, so that Continue can show it again.
    if (isPaused_ || MessageList().empty()) return;
    MessageList().pop_front();
    ShowMessage();
}

}  // namespace emberlore
