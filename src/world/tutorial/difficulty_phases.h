#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// Once a higher difficulty is unlocked: the narrator explains the levels; the announcement of the new one
// opens during his talk and waits behind him.
class DifficultyPhases final : public TutorialPhases {
public:
    static bool IsOpen();
    static void Reset();

    DifficultyPhases();

    TutorialType GetTutorialType() const override { return TutorialType::difficulty; }
};

}  // namespace emberlore
