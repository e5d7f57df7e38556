#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// After the first fight, once the sword's quest is done: the narrator sends the hero on to the elder. What is
// due next follows at once.
class TutorialToElderPhases final : public TutorialPhases {
public:
    static constexpr int myFirstSwordQuestId = 408;

    static bool IsOpen();

    TutorialToElderPhases();

    TutorialType GetTutorialType() const override { return TutorialType::toElder; }
    bool IsSkippable() const override { return false; }
    void End() override;
};

}  // namespace emberlore
