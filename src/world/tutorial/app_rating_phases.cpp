/*
 * Offers the rating talk while it is unfinished and the hero's level is high enough. The
 * constructor lines up four texts that need no preparation, and End marks the talk finished before
 * it asks for the rating.
 */
#include "world/tutorial/app_rating_phases.h"

#include "engine/text/format.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "world/map_encounters.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

// With a minimum of 10, level 9 keeps the talk closed and level 10 opens it.
bool AppRatingPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::rating) &&
           prefs::kPlayerLevel.Get() >= TutorialServices().minRatingLevel();
}

AppRatingPhases::AppRatingPhases() {
    namespace texts = GameTexts::AppRatingPhases;
    AddPhase(
        [] {
            return engine::Format(texts::YouVeReachedLevelYouReOfficiallyCool.Value(),
                                  TutorialServices().minRatingLevel());
        },
        EmptyCallback);
    AddPhase(texts::ButYouCanBecomeEvenCooler, EmptyCallback);
    AddPhase(texts::IfYouLetUsKnowHowYou, EmptyCallback);
    AddPhase(texts::ManThatWouldBeSoCool, EmptyCallback);
}

void AppRatingPhases::End() {
    SetFinished();
    Encounters().tryShowRating(true);
}

}  // namespace emberlore
