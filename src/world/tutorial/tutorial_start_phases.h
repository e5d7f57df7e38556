#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

class HexagonGame;

// The first steps in the vale: the narrator greets the hero, marks the cell up-left of him and waits until the
// player taps it; the hero walks there and the tutorial is over.
class TutorialStartPhases final : public TutorialPhases {
public:
    static bool IsOpen();
    // The cell to mark: the hero's upper-left neighbour, else his first accessible one; null when he has none.
    static HexagonGame* FindTarget();

    TutorialStartPhases();

    TutorialType GetTutorialType() const override { return TutorialType::start; }
    bool IsSkippable() const override { return false; }

    // The marked cell while the tutorial waits for its tap.
    HexagonGame* Target() const { return target_.get(); }

private:
    engine::Routine WaitForWalk();
    void OnCellClicked(HexagonGame& cell);

    engine::WeakRef<HexagonGame> target_;
    engine::Connection cellClicked_;
};

}  // namespace emberlore
