/*
 * Changes the engine scene under the cover of a LoadingScreen. LoadScene opens the screen and
 * hands it the routine, which passes the load's progress to the bar, goes through the consent
 * steps, waits for a steady frame time and then destroys the screen. An exception in the steps
 * after the load is logged, and the screen goes all the same.
 */
#include "frame/startup/loading_manager.h"

#include <algorithm>
#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "frame/frame_services.h"

namespace emberlore {

namespace {

// Frames are counted from 1, so the wait gives up after 89 samples if the time never settles.
constexpr int kMaxSettlingFrames = 90;
constexpr size_t kComparedFrames = 15;
constexpr float kSteadyRatio = 0.95f;

}  // namespace

void LoadingManager::LoadScene(SceneIndex sceneIndex, bool isStart) {
    LoadingScreen* screen = LoadingScreen::Initialize(loadingScreenTemplate, isStart);
    // The screen hosts the routine: this manager goes with the old scene.
    screen->StartRoutine(LoadSceneAsync(*screen, sceneIndex));
}

engine::Routine LoadingManager::LoadSceneAsync(LoadingScreen& screen, SceneIndex sceneIndex) {
    co_await engine::NextFrame();
    const auto load = engine::SceneManager::Current().LoadSceneAsync(static_cast<int>(sceneIndex));
    while (!load->isDone) {
        screen.SetLoadingStatus(load->progress);
        co_await engine::NextFrame();
    }
    screen.SetLoadingStatus(1.0f);

    // A failing service must not leave the player in front of the loading screen for good.
    try {
        co_await Services().waitForConsentRegion();
        const bool promptIsOpen = Services().checkConsent();
        // With the prompt open there is no wait, and the screen goes at once.
        if (!promptIsOpen) co_await WaitForFramerateStabilize();
    } catch (...) {
        engine::LogEscapedException("consent check", std::current_exception());
    }
    engine::GameObject::Destroy(&screen.gameObject());
}

engine::Routine LoadingManager::WaitForFramerateStabilize() {
    std::deque<float> lastDeltaTimes;
    for (int frame = 1; frame < kMaxSettlingFrames; ++frame) {
        lastDeltaTimes.push_back(engine::Time::unscaledDeltaTime());
        if (lastDeltaTimes.size() > kComparedFrames) {
            lastDeltaTimes.pop_front();
            const auto [shortest, longest] = std::ranges::minmax(lastDeltaTimes);
            // With a longest frame of 16.8 ms the bound is 15.96 ms: a shortest of 16.0 ms is
            // steady, one of 15.9 ms is not.
            if (longest * kSteadyRatio < shortest) co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace emberlore
