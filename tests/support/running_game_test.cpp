/*
 * Boots the whole game inside the test and steps the engine until a wanted state is reached. The
 * constructor stores the finished lessons and the consent override before Boot starts the game,
 * which leaves a test room to change either in between. Waits are bounded in frames, and one that
 * runs out throws with the logged errors attached.
 */
#include "support/running_game_test.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "frame/utility.h"
#include "support/process.h"
#include "services/online/consent_manager.h"

namespace testing_support {

namespace {

constexpr int kPatienceInFrames = 600;

}  // namespace

RunningGameTest::RunningGameTest() {
    engine::Prefs::SetString("tutorialProgress", kPastEveryLesson);
    OverrideConsent();
}

void RunningGameTest::OverrideConsent() {
    emberlore::ConsentTestOverrides::Current().ConsentRequired = consentRequired;
}

void RunningGameTest::Boot() {
    // Set again here so that a consentRequired changed since the constructor takes effect.
    OverrideConsent();
    emberlore::StartGame(engine());
    FinishLoading();
}

void RunningGameTest::Reboot() {
    Restart();
    Boot();
}

void RunningGameTest::FinishLoading() {
    if (!engine().StepUntil([this] { return !IsLoading(); }, kPatienceInFrames))
        throw std::runtime_error("the loading screen stays\n" + LoggedErrors());
}

bool RunningGameTest::IsLoading() {
    // Both are asked, since the loading screen's object can still exist when no scene is loading.
    return engine().scenes().IsLoading() || engine::GameObject::Find("LoadingScreen");
}

emberlore::Menu& RunningGameTest::menu() {
    auto* menu = emberlore::Utility::GetGameControllerComponent<emberlore::Menu>();
    if (!menu) throw std::logic_error("the level scene is not running");
    return *menu;
}

void RunningGameTest::OpenView(emberlore::ViewIndex view) {
    // Shared with the callback, which may still be held by the game after a timeout has thrown and
    // left this function.
    const auto shown = std::make_shared<bool>(false);
    menu().ChangeScene(view, [shown] { *shown = true; });
    if (!engine().StepUntil([shown] { return *shown; }, kPatienceInFrames))
        throw std::runtime_error("the view does not open\n" + LoggedErrors());
    Step();
}

std::string RunningGameTest::ShownView() {
    std::string names;
    for (const auto& view : menu().scenes->children()) {
        // Names are joined without a separator, so two active views give one run-together string.
        if (view->activeSelf()) names += view->name();
    }
    return names;
}

std::string RunningGameTest::LoggedErrors() {
    std::string errors;
    for (const engine::LogMessage& message : logs_.messages()) {
        // Everything but plain logs and warnings counts, exceptions included.
        const bool harmless =
            message.type == engine::LogType::Log || message.type == engine::LogType::Warning;
        if (!harmless) errors += message.text + "\n";
    }
    return errors;
}

}  // namespace testing_support
