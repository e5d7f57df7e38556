/*
 * Lets the hero rest at a bonfire, filling his life over time. ToggleRest starts or ends a rest;
 * BeginRest notes the starting life and time, and Update then runs FrameStep until the time is up
 * and EndRest closes it. Progress is worked out from the time elapsed since the start, not added
 * up per frame, so skipped frames lose nothing. Being listed in PanelManager is what counts as
 * open, while the window shows only if the rest is active, the level view is up and the panel is
 * not paused.
 */
#include "world/rest_panel.h"

#include <algorithm>
#include <cmath>

#include "art/reward_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/time.h"
#include "engine/paint/picture_library.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_fade_in_out.h"
#include "frame/audio/game_mixers.h"
#include "frame/panels/panel_manager.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/views/menu.h"
#include "sounds/sound_paths.h"
#include "world/player_controller.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Vec2 kWindowSize{720.0f, 720.0f};
constexpr engine::Vec2 kBonfireSize{560.0f, 494.0f};
constexpr engine::Vec2 kLifeBarSize{520.0f, 44.0f};
constexpr float kTimeFont = 72.0f;

}  // namespace

RestPanel& RestPanel::Build(GameObject& canvas) {
    // The panel itself stays active, so that it follows the views and counts the time while it is hidden.
    const auto panel = Box(*GameObject::Create("RestPanel", &canvas)).Add<RestPanel>();
    auto* source = AddSoundSource(panel.object());
    source->clip = engine::Sounds().Get(sound_paths::kBonfire);
    source->loop = true;
    panel->audioFadeInOut = panel.object().AddComponent<AudioFadeInOut>();
    panel->audioFadeInOut->SetEnabled(false);

    // It darkens the map and keeps taps off it; the rest button, made after it, stays on top.
    const Box window = panel.Dimmer("Window").Hidden();
    panel->window_ = &window.object();
    const Box fire = window.Group("Bonfire").At(anchor::kCenter, {-90.0f, 0.0f}, kWindowSize);
    panel->bonfirePanel = &fire.object();
    const Box column = fire.Column("Column", theme::kGap);
    panel->bonfireObject = column.Picture("Picture", reward_pictures::kBonfire[0]).Size(kBonfireSize);
    panel->timeLabel = column.Label("Time").Font(kTimeFont).Bold().Tint(palette::kCream);
    panel->lifeBar = column.Bar("Life", palette::kRed).Size(kLifeBarSize);
    // The order of the paths is the order in which the pictures appear during a rest.
    for (const char* path : reward_pictures::kBonfire) panel->bonfireImages.push_back(engine::Pictures().Get(path));
    return *panel;
}

void RestPanel::Start() {
    Track(Menu::ChangeSceneEvent().Connect([this](Menu&, ViewIndex view) {
        // Leaving the level view only hides the window; the rest itself is not ended.
        isHidden = view != ViewIndex::level;
        UpdateVisibility();
    }));
}

void RestPanel::ToggleRest() {
    // Ending early keeps the life gained so far, since FrameStep stores it as it goes. A moving
    // hero cannot start a rest, but this check comes first, so an open one can still be ended.
    if (PanelManager::IsOpen(this)) {
        EndRest();
        return;
    }
    const PlayerController* hero = playerRef.get();
    if (hero && hero->Moving()) return;
    BeginRest();
}

void RestPanel::BeginRest() {
    if (PanelManager::IsOpen(this)) return;
    // Must precede FrameStep, which may end the rest and take the panel off again; the check after
    // it relies on that.
    PanelManager::AddPanel(this);
    startLife = prefs::kPlayerLife.Get();
    startTime = static_cast<float>(engine::Time::time());
    // Life is a fraction of 1: starting at 0.25, the rest takes three quarters of
    // kFullRestSeconds.
    duration = kFullRestSeconds * (1.0f - startLife);
    engine::ui::RectTransform& place = engine::ui::RectTransform::Of(*bonfirePanel);
    place.anchoredPosition = {place.anchoredPosition.x, 0.0f};
    // Run once before showing, so that the window does not open with the values of an earlier
    // rest.
    FrameStep();
    // A rest at full life ends in its first step, and must not be shown after that.
    if (!PanelManager::IsOpen(this)) return;
    isActive = true;
    UpdateVisibility();
    if (GameObject* leave = leaveLabel.get()) leave->SetActive(true);
    if (auto* source = GetComponent<engine::AudioSource>()) {
        // Playback starts silent, ahead of the fading set up below. A rest of 30 seconds passes it
        // 30, 10 and 10.
        source->volume = 0.0f;
        source->Play();
    }
    audioFadeInOut->InitFading(duration, duration / 3.0f, duration / 3.0f);
}

void RestPanel::Update() {
    if (isActive) FrameStep();
}

void RestPanel::FrameStep() {
    const GameObject* map = levelRef.get();
    // Behind another view the time runs on, and the life catches up once the map shows again.
    if (map && !map->activeInHierarchy()) return;
    const float elapsed = static_cast<float>(engine::Time::time()) - startTime;
    // At full life the duration is 0 and the division below would have no valid result; the check
    // further down then ends the rest.
    if (duration != 0.0f) {
        // Life rises evenly: from 0.4, half the duration gives 0.4 + 0.5 * 0.6 = 0.7. The cap at 1
        // matters when a late frame overshoots the end.
        const float gained = std::min(startLife + elapsed / duration * (1.0f - startLife), 1.0f);
        // A potion drunk meanwhile is not taken back.
        const float life = std::max(gained, prefs::kPlayerLife.Get());
        if (PlayerController* hero = playerRef.get()) {
            hero->SetPlayerLife(life);
        } else {
            prefs::kPlayerLife.Set(life);
        }
        lifeBar->fillAmount = std::clamp(life, 0.0f, 1.0f);
    }
    // Comes after the life is stored, so the last step still writes the full value, and before the
    // picture index, which divides by the duration.
    if (duration - elapsed <= 0.0f) {
        EndRest();
        return;
    }
    const auto count = static_cast<int>(bonfireImages.size());
    // Each picture gets an equal share of the rest: with 3 pictures over 30 seconds, second 12
    // gives index 1. The bound below guards against rounding up to count.
    const int index = static_cast<int>(elapsed / (duration / static_cast<float>(count)));
    if (index != currentImageIndex && index < count) {
        currentImageIndex = index;
        bonfireObject->sprite = bonfireImages[static_cast<size_t>(index)];
    }
    // Rounded up, so the last fraction of a second reads 1s and not 0s.
    timeLabel->text = engine::Format("{0}s", static_cast<int>(std::ceil(duration - elapsed)));
}

void RestPanel::EndRest() {
    // Stops Update from taking further steps. Life is left as it is, so this serves both a full
    // and a broken-off rest.
    isActive = false;
    UpdateVisibility();
    if (GameObject* leave = leaveLabel.get()) leave->SetActive(false);
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    PanelManager::RemovePanel(this);
    if (PlayerController* hero = playerRef.get()) hero->DisplayLife();
}

void RestPanel::Pause() {
    // Only the window goes away; Update looks at isActive alone, so the rest keeps counting.
    isPaused = true;
    UpdateVisibility();
}

void RestPanel::Continue() {
    isPaused = false;
    UpdateVisibility();
}

void RestPanel::UpdateVisibility() {
    // The three flags are kept apart so that clearing one, such as returning to the level view,
    // does not show a window that another still holds back.
    window_->SetActive(isActive && !isHidden && !isPaused);
}

}  // namespace emberlore
