#pragma once

#include <array>

#include "shared/tutorial_combat_phase.h"

namespace emberlore {

struct TutorialCombat {
    // The moves every hero learns in the combat tutorial, in the order lists show them.
    static constexpr std::array basicSkills{
        TutorialCombatPhase::light,   TutorialCombatPhase::chain, TutorialCombatPhase::hard,
        TutorialCombatPhase::block,   TutorialCombatPhase::dodge, TutorialCombatPhase::finisher,
        TutorialCombatPhase::healPot,
    };
};

}  // namespace emberlore
