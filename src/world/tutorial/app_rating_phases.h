#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// At the hero level the remote settings name: the narrator asks for a store rating, and the review request
// follows however the talk ends.
class AppRatingPhases final : public TutorialPhases {
public:
    static bool IsOpen();

    AppRatingPhases();

    TutorialType GetTutorialType() const override { return TutorialType::rating; }
    void End() override;
};

}  // namespace emberlore
