#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// On entering the second area: the narrator opens the map overview and lets the player drag it under his box.
class TutorialMovementPhases final : public TutorialPhases {
public:
    static bool IsOpen();
    static void Reset();

    TutorialMovementPhases();

    TutorialType GetTutorialType() const override { return TutorialType::movement; }
    void End() override;
    void WhenDestroyed() override;

private:
    static engine::Routine OpenOverview();
};

}  // namespace emberlore
