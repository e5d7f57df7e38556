#include "world/tutorial/tutorial_movement_phases.h"

#include "engine/core/game_object.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "world/camera_drag.h"
#include "world/map_controller.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

void SetOverview(bool open) {
    const engine::GameObject* level = engine::GameObject::FindWithTag("Level");
    if (MapController* overview = level ? level->GetComponent<MapController>() : nullptr)
        overview->SetMap(open);
}

}  // namespace

bool TutorialMovementPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::movement) && prefs::kActualLevel.Get() > 0;
}

void TutorialMovementPhases::Reset() {
    TutorialProgress::SetFinished(TutorialType::movement, false);
}

TutorialMovementPhases::TutorialMovementPhases() {
    namespace texts = GameTexts::TutorialMovementPhases;
    AddPhase(texts::DoYouKnowWhatSpecialTacticI, EmptyCallback);
    AddPhase(texts::IUsedAMapAndYouShould, PointerPhase(1));
    AddPhase(texts::IHopeIDonTHaveTo, OpenOverview);
    AddPhase(texts::WhenYouAreDoneMarvelingAtThis, PointerPhase(1));
}

engine::Routine TutorialMovementPhases::OpenOverview() {
    // The narrator's box lies over the map; the player drags the overview under it.
    CameraDrag::ignoreUI() = true;
    SetOverview(true);
    co_return;
}

void TutorialMovementPhases::End() {
    SetFinished();
    CameraDrag::ignoreUI() = false;
    SetOverview(false);
    TutorialIntro::CheckTutorials();
}

void TutorialMovementPhases::WhenDestroyed() {
    // The flag outlives the scene: a reload in mid-lesson must not leave drags passing through the controls.
    CameraDrag::ignoreUI() = false;
}

}  // namespace emberlore
