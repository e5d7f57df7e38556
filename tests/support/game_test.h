#pragma once

#include "app/game.h"
#include "support/engine_test.h"

namespace testing_support {

// An engine that knows the game's pictures, sounds, templates and scenes; no scene is loaded yet.
class GameTest : public EngineTest {
protected:
    GameTest() { emberlore::InstallGame(engine()); }
    void OnRestart() override { emberlore::InstallGame(engine()); }
};

}  // namespace testing_support
