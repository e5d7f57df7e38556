#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

class HexagonGame;

// The first fight: the narrator marks an enemy beside the hero and waits for its tap. He closes as the hero
// sets off, so that the fight begins on the ordinary arrival.
class TutorialEnemyPhases final : public TutorialPhases {
public:
    static bool IsOpen();
    // The cell to mark: the hero's upper-right neighbour when an enemy stands there, else his first neighbour
    // in link order with an enemy; null when no enemy stands beside him.
    static HexagonGame* FindTarget();

    TutorialEnemyPhases();

    TutorialType GetTutorialType() const override { return TutorialType::enemy; }
    bool IsSkippable() const override { return false; }

    // The marked cell while the tutorial waits for its tap.
    HexagonGame* Target() const { return target_.get(); }

private:
    engine::Routine WaitForAttack();
    void OnCellClicked(HexagonGame& cell);

    engine::WeakRef<HexagonGame> target_;
    engine::Connection cellClicked_;
};

}  // namespace emberlore
