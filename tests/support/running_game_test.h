#pragma once

#include <optional>
#include <string>

#include "frame/views/menu.h"
#include "support/game_test.h"

namespace testing_support {

// The whole game in the test's own process. Set preferences or write data files first, then Boot.
// The helpers throw when the game does not get where they wait for it.
class RunningGameTest : public GameTest {
protected:
    // Past every lesson of the narrator and of the fight, unless a test stores otherwise.
    RunningGameTest();
    void OnRestart() override {
        GameTest::OnRestart();
        OverrideConsent();
    }

    // Starts the game as the program does and runs it until the loading screen is gone.
    void Boot();
    // Quits, and boots again on the same preferences and data folder.
    void Reboot();
    // Runs until no scene is loading and the loading screen is gone.
    void FinishLoading();
    bool IsLoading();

    emberlore::Menu& menu();
    // Switches to a view and runs until it can be seen and tapped.
    void OpenView(emberlore::ViewIndex view);
    // The name of the view that is shown; were there several, all their names.
    std::string ShownView();

    // The errors and escaped exceptions logged so far, one a line.
    std::string LoggedErrors();

    // The override of the consent decision each engine and each boot sets: none asks as a first start would.
    std::optional<bool> consentRequired = false;

private:
    void OverrideConsent();
};

}  // namespace testing_support
