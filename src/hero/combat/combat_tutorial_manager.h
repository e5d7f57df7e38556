#pragma once

#include "engine/core/component.h"
#include "shared/tutorial_combat_phase.h"

namespace emberlore {

class CombatManager;

// The combat tutorial's driver on the combat view. Until its lessons, practice and move list are built, every
// showing of the view is a plain fight: nothing trains, and a move asked for practice is forgotten.
class CombatTutorialManager final : public engine::Component {
public:
    // Set before the combat view opens: a move to practise, `overview` for the move list, `idle` for a fight.
    // Read once when the view opens.
    static TutorialCombatPhase& NextTutorialCombatPhase();

    // After both fighters are set up.
    void CheckTutorial();

    bool IsTraining() const { return false; }
    bool IsTutorialOrTraining() const { return false; }
    // The lesson being taught or demonstrated.
    TutorialCombatPhase CurrentPhase() const { return TutorialCombatPhase::idle; }

    CombatManager* combatManager = nullptr;
};

}  // namespace emberlore
