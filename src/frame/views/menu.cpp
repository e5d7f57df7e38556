/*
 * Switches between the views of the level scene and moves the hero from area to area. ChangeScene
 * notes the wanted view in openScene_ and shows it at once if its template has loaded; otherwise
 * LoadViews shows it on arrival. Moving to another area rewrites the stored position or level and
 * then loads the level scene anew. A language change merely sets kReloadMap, and the reload
 * follows at the next switch to the level view.
 */
#include "frame/views/menu.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/templates.h"
#include "engine/store/paths.h"
#include "engine/text/format.h"
#include "frame/audio/audio_controller.h"
#include "frame/audio/music_controller.h"
#include "frame/files/controller.h"
#include "frame/frame_services.h"
#include "frame/preference_keys.h"
#include "frame/startup/loading_manager.h"
#include "frame/views/reference_scene.h"
#include "frame/views/save_position.h"
#include "frame/views/side_menu.h"
#include "shared/language_settings.h"

namespace emberlore {

using engine::GameObject;

namespace {

struct MenuEvents {
    engine::Signal<Menu&, ViewIndex> changeScene;
};

// Null, and logged, in a scene without music.
MusicController* MusicOf(ViewIndex view) {
    const GameObject* audio = GameObject::FindWithTag(AudioController::kTag);
    if (!audio) {
        engine::Log::Error("No AudioController in the scene; the music stays as it is");
        return nullptr;
    }
    switch (view) {
        case ViewIndex::combat: return audio->GetComponent<CombatMusicController>();
        case ViewIndex::merchant: return audio->GetComponent<MerchantMusicController>();
        default: return audio->GetComponent<IdleMusicController>();
    }
}

bool IsAddonLevel(int level) {
    return std::ranges::count(Menu::addonLevels, static_cast<MapLevel>(level)) > 0;
}

}  // namespace

engine::Signal<Menu&, ViewIndex>& Menu::ChangeSceneEvent() {
    return engine::Service<MenuEvents>().changeScene;
}

Menu::Menu() {
    // Starts at 1, so view 0 is not queued for loading and does not count as pending.
    for (size_t view = 1; view < kSceneNames.size(); ++view)
        pendingViews_.push_back(static_cast<ViewIndex>(view));
}

void Menu::OnEnable() {
    languageChanged_ = LanguageSettings::Changed().Connect([this] { ReloadForLanguageChange(); });
}

void Menu::Start() {
    StartRoutine(LoadViews());
}

void Menu::OnDisable() {
    // The listener captures this, so it is connected only while the menu is enabled.
    languageChanged_.Disconnect();
}

// --- views ---------------------------------------------------------------------------------------------

void Menu::ChangeScene(ViewIndex view, std::function<void()> callback) {
    // Leaves before the event is raised, so listeners hear nothing of a refused switch.
    if (view == ViewIndex::tasks && prefs::kTasksOn.Get() == 0) return;
    ChangeSceneEvent().Raise(*this, view);
    GetComponent<ReferenceScene>()->sideMenu->MarkSelected(view);
    // A due reload replaces the plain switch: the scene is loaded afresh, and openScene_ and the
    // waiting callbacks are left alone.
    if (view == ViewIndex::level && prefs::kReloadMap.Get() == 1) return ReloadScene();

    // Callbacks belong to the view they were given for. Asking twice for the same pending view
    // keeps both; asking for another one in between drops them.
    if (std::exchange(openScene_, view) != view) waitingCallbacks_.clear();
    if (callback) waitingCallbacks_.push_back(std::move(callback));
    if (!IsPending(view)) ShowOpenScene();
}

void Menu::ClickTaskButton() {
    ChangeScene(prefs::kTasksOn.Get() == 1 ? ViewIndex::tasks : ViewIndex::leaderboards);
}

bool Menu::IsPending(ViewIndex view) const {
    return std::ranges::count(pendingViews_, view) > 0;
}

// One template at a time. The view the player is waiting for goes first, and is shown when it arrives.
engine::Routine Menu::LoadViews() {
    while (!pendingViews_.empty()) {
        // Chosen anew in every round, so a switch made during a load takes effect with the next
        // template. The load under way is still finished.
        const ViewIndex view = IsPending(openScene_) ? openScene_ : pendingViews_.front();
        const auto request = engine::TemplateRegistry::Current().LoadAsync(ViewTemplatePath(view));
        while (!request->isDone) co_await engine::NextFrame();
        // Must come before showing: a callback may call ChangeScene for this same view, which
        // would otherwise still count as pending.
        std::erase(pendingViews_, view);
        if (view == openScene_) engine::Guard("view start", [this] { ShowOpenScene(); });
    }
}

void Menu::ShowOpenScene() {
    // A view may ask for the next switch as it wakes, so take what belongs to this one first.
    const ViewIndex view = openScene_;
    const auto callbacks = std::exchange(waitingCallbacks_, {});

    // Hiding all views first leaves just the wanted one active. A view is instantiated on its
    // first visit and afterwards only switched on again, so it keeps its state.
    for (size_t i = 0; i < scenes->childCount(); ++i) scenes->GetChild(i)->SetActive(false);
    menu->SetActive(ShowsSideMenu(view));
    if (MusicController* music = MusicOf(view)) music->TransitionTo();
    if (GameObject* existing = scenes->FindChild(ViewName(view))) {
        existing->SetActive(true);
    } else {
        engine::TemplateRegistry::Current().Instantiate(ViewTemplatePath(view), scenes.get());
    }
    // Run last, when the view exists and is active, so that callbacks can work with it.
    for (const auto& callback : callbacks) callback();
}

void Menu::ReloadScene() {
    Controller::FlushSaves();
    GetComponent<LoadingManager>()->LoadScene(SceneIndex::level, false);
    // Cleared last: if a step above throws, the flag stays at 1 and the next switch to the level
    // view tries again.
    prefs::kReloadMap.Set(0);
}

void Menu::ReloadForLanguageChange() {
    prefs::kReloadMap.Set(1);
}

// --- areas ---------------------------------------------------------------------------------------------

void Menu::MoveToOtherLevel(int targetLevel) {
    const int currentLevel = prefs::kActualLevel.Get();
    // Checked here, as "entering" the add-on area from within would overwrite the way back out.
    if (targetLevel == currentLevel) return;
    if (IsAddonLevel(targetLevel)) {
        MoveToAddonLevel(targetLevel);
    } else if (IsAddonLevel(currentLevel)) {
        // The target is not passed on, since the way out leads to the stored position, whichever
        // area was asked for.
        MoveFromAddonLevel();
    } else {
        MoveBetweenNormalLevels(targetLevel);
    }
}

void Menu::MoveToAddonLevel(int levelIndex) {
    // Read before the move, which overwrites the preferences, but saved only after it, because
    // Load must first return the previous entry. The stored position thus trades places with the
    // current one: the add-on area is re-entered where it was left, and the way back is
    // remembered.
    const SavePosition current = SavePosition::GetPosition();
    if (const auto stored = SavePosition::Load(); stored && stored->level == levelIndex) {
        ReturnTo(*stored);
    } else {
        MoveBetweenNormalLevels(levelIndex);
    }
    SavePosition::Save(current);
}

void Menu::MoveFromAddonLevel() {
    const SavePosition current = SavePosition::GetPosition();
    // A stored position on the current level is no way out, so it is treated like none and the
    // hero goes to vale.
    if (const auto stored = SavePosition::Load(); stored && stored->level != current.level) {
        ReturnTo(*stored);
    } else {
        MoveBetweenNormalLevels(static_cast<int>(MapLevel::vale));
    }
    SavePosition::Save(current);
}

void Menu::ReturnTo(const SavePosition& position) {
    // If the reload is going to be refused, let it be while the preferences still describe the map on screen.
    Controller::FlushSaves();
    SavePosition::SetPosition(position);
    // With the flag set, ChangeScene goes through ReloadScene instead of merely showing the level
    // view.
    prefs::kReloadMap.Set(1);
    ChangeScene(ViewIndex::level);
}

void Menu::MoveBetweenNormalLevels(int targetLevel) {
    // An area without a map file changes nothing. Level 3 is looked up as map_03.
    if (!engine::Resources::Exists(engine::Format("JSON/Tilemaps/map_{0:D2}", targetLevel))) return;
    const int currentLevel = prefs::kActualLevel.Get();
    if (targetLevel > currentLevel) {
        // Called while kActualLevel still holds the area being left, and only when moving to a
        // higher number.
        Services().levelComplete();
    }
    prefs::kCheckpoint.Set(currentLevel);
    prefs::kActualLevel.Set(targetLevel);
    prefs::kPositionFree.Set(0);
    prefs::kSavepoint.Set(-1);
    // Comes after the preferences are written, so the level scene loads with the new area already
    // set.
    GetComponent<LoadingManager>()->LoadScene(SceneIndex::level, false);
}

}  // namespace emberlore
