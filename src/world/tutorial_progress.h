#pragma once

#include <functional>

#include "engine/core/service.h"
#include "shared/tutorial_combat_phase.h"

namespace emberlore {

// Which lessons of the combat tutorial the hero has learned. The tutorial keeps that record once it is built;
// until then every lesson counts as learned, and tests set the answer here.
struct LearnedCombatLessons {
    std::function<bool(TutorialCombatPhase)> isLearned = [](TutorialCombatPhase) { return true; };
};

struct TutorialProgress {
    static bool IsSkillLearned(TutorialCombatPhase phase) {
        return engine::Service<LearnedCombatLessons>().isLearned(phase);
    }
};

}  // namespace emberlore
