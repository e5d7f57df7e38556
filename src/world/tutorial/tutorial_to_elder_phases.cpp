/*
 * Decides when the narrator sends the hero to the elder, and plays the three texts for it. It is
 * due once the enemy tutorial and the sword quest are both finished and its own flag is not set.
 */
#include "world/tutorial/tutorial_to_elder_phases.h"

#include <algorithm>

#include "frame/localization/game_texts.h"
#include "world/quest_controller.h"
#include "world/quests/quest.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

bool TutorialToElderPhases::IsOpen() {
    if (TutorialProgress::IsFinished(TutorialType::toElder) ||
        !TutorialProgress::IsFinished(TutorialType::enemy))
        return false;
    const QuestController* quests = QuestController::Get();
    // No quest controller means not due, and null entries in the list are skipped.
    return quests && std::ranges::any_of(quests->questList, [](const QuestPtr& quest) {
               return quest && quest->id == myFirstSwordQuestId && quest->finished;
           });
}

TutorialToElderPhases::TutorialToElderPhases() {
    namespace texts = GameTexts::TutorialToElderPhases;
    AddPhase(texts::ThatCritterDidnTHaveAChance, EmptyCallback);
    AddPhase(texts::NowThatTheWayIsClearYou, EmptyCallback);
    AddPhase(texts::IHaveAnImportantQuestForYou, EmptyCallback);
}

void TutorialToElderPhases::End() {
    // The flag comes first, so that IsOpen already answers false when CheckTutorials runs.
    SetFinished();
    TutorialIntro::CheckTutorials();
}

}  // namespace emberlore
