/*
 * Prepares the game as the level scene starts. Awake stores the state of a new game if none has
 * been started, then starts the services and the log, sets the frame rate and begins the repeated
 * check for save errors; Start sets the volumes. The steps share their data through the
 * preferences, so the first-run values must be stored before anything reads them.
 */
#include "frame/startup/setup.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/preference_store.h"
#include "frame/audio/audio_controller.h"
#include "frame/files/controller.h"
#include "frame/frame_services.h"
#include "frame/log_manager.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"

namespace emberlore {

namespace first_run = prefs::first_run;
using engine::GameObject;

namespace {

constexpr int kFrameRate = 60;
constexpr int kBatteryFrameRate = 30;
constexpr double kSaveCheckSeconds = 1.0;

// Only refreshes the map's display, so a new game starts just as well without it.
void ShowFullLife() {
    const GameObject* player = GameObject::FindWithTag(PlayerLife::kTag);
    PlayerLife* life = player ? player->GetComponent<PlayerLife>() : nullptr;
    // Both the tagged object and its PlayerLife may be absent, and then nothing is refreshed; the
    // stored life is set by OnNewGame.
    if (life) engine::Guard("SetPlayerLife", [life] { life->SetPlayerLife(first_run::kPlayerLife); });
}

}  // namespace

void Setup::Awake() {
    if (prefs::kIsGameStarted.Get() == 0) OnNewGame();
    Services().startServices();
    LogManager::Setup();
    CapFramerate();
    // The first check comes after one second, not at once.
    InvokeRepeating("CheckSaveExceptions", kSaveCheckSeconds, kSaveCheckSeconds, CheckSaveExceptions);
}

void Setup::OnNewGame() {
    prefs::kVolumeMusic.Set(first_run::kVolumeMusic);
    prefs::kVolumeSounds.Set(first_run::kVolumeSounds);
    prefs::kZoomLevel.Set(Utility::IsSmartphone() ? first_run::kZoomLevelOnPhone : first_run::kZoomLevel);
    Services().newGame();
    // Set only after newGame has returned: on a first run, an exception there leaves the 0 in
    // place, and the next start goes through these steps again.
    prefs::kIsGameStarted.Set(first_run::kIsGameStarted);
    prefs::kPlayerLife.Set(first_run::kPlayerLife);
    prefs::kPlayerLevel.Set(first_run::kPlayerLevel);
    ShowFullLife();
    // The game files written from here on belong to a started game; a power cut must not take the start back.
    engine::Guard("saving the new game", engine::Prefs::SaveDurably);
    Services().applyTestSettings();
}

void Setup::CapFramerate() {
    // Only a stored 1 selects 30 frames; any other number gives 60.
    engine::Time::SetTargetFrameRate(prefs::kBatteryMode.Get() == 1 ? kBatteryFrameRate : kFrameRate);
}

void Setup::SetVolume() {
    const GameObject* audio = GameObject::FindWithTag(AudioController::kTag);
    AudioController* controller = audio ? audio->GetComponent<AudioController>() : nullptr;
    if (!controller) {
        engine::Log::Error("No AudioController in the scene; the volumes stay as they are");
        return;
    }
    controller->SetVolume();
}

void Setup::CheckSaveExceptions() {
    for (const SerializationError& error : Controller::GetExceptions()) engine::Log::Error(error.what());
}

}  // namespace emberlore
