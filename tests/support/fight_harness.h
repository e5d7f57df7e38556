#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "frame/views/view_index.h"
#include "hero/combat/combat_scene_link.h"
#include "shared/enemy.h"
#include "support/fight_fixture.h"
#include "support/running_game_test.h"
#include "world/reward_controller.h"

namespace emberlore {
class CombatManager;
class EnemyCombat;
class HealthController;
class HexagonGame;
class PlayerCombat;
}  // namespace emberlore

namespace testing_support {

// A view switch, with what the map had been told by then.
struct ViewSwitch {
    emberlore::ViewIndex view;
    int freedCells;
    engine::GameObject* freeHexagon;
    bool operator==(const ViewSwitch&) const = default;
};

// The level scene running headless at a fixed step, with a duel in its combat view: the hero against an
// enemy of the test's choice on a cell of the vale (or on none), and records of what the fight does to the
// rest of the game.
class FightHarness : public RunningGameTest {
protected:
    // Passes each death on to the combat view, counting them.
    struct DeathRecorder final : emberlore::CombatSceneLink {
        void CharacterDied() override;
        emberlore::CombatManager* view = nullptr;
        int calls = 0;
    };

    // Boots the game; every later frame is stepped by dt.
    void BootFights(double dt = 1.0 / 60.0);
    // Puts the enemy on a cell of the vale (unless onCell is false) and opens the combat view on it; with
    // testAnimations the fighters play tests/fixtures/Animators/TestFighter.json. Runs until both fighters
    // have started.
    void OpenFight(const emberlore::Enemy& opponent, bool onCell = true, bool testAnimations = true);
    void StepFrames(int frames);
    void StepFor(double seconds);

    emberlore::CombatManager& view();
    // Null once the fighter's object is gone.
    emberlore::PlayerCombat* hero();
    emberlore::EnemyCombat* enemy();
    emberlore::HexagonGame* cell() { return cell_; }
    // The reward panels open or queued in the combat view, in their order.
    std::vector<emberlore::RewardController::RewardType> Panels();

    double dt_ = 1.0 / 60.0;
    emberlore::HexagonGame* cell_ = nullptr;
    int freedCells_ = 0;                // LevelGenerator::FreeCombatHexagon on a cell with an enemy
    std::vector<ViewSwitch> switches_;  // every Menu::ChangeScene, from the opening of the fight on
    DeathRecorder deaths_;
    HitRecorder hits_;

private:
    engine::Connection switchesConnection_;
};

}  // namespace testing_support
