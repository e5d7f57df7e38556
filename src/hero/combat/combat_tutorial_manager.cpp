/*
 * Holds the phase requested for the next combat view in an engine service and clears it once the
 * fighters are set up, so that no later fight inherits it.
 */
#include "hero/combat/combat_tutorial_manager.h"

#include "engine/core/service.h"
#include "hero/combat/combat_manager.h"

namespace emberlore {

namespace {

struct NextPhase {
    TutorialCombatPhase phase = TutorialCombatPhase::idle;
};

}  // namespace

TutorialCombatPhase& CombatTutorialManager::NextTutorialCombatPhase() {
    return engine::Service<NextPhase>().phase;
}

void CombatTutorialManager::CheckTutorial() {
    NextTutorialCombatPhase() = TutorialCombatPhase::idle;
    if (combatManager) combatManager->SetTooFastWarningY(IsTutorialOrTraining());
}

}  // namespace emberlore
