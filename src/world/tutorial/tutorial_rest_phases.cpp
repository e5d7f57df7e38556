/*
 * Plays the narrator's rest tutorial as four texts in order, two of which run a step on the hero:
 * one adds a potion, the next has him drink it. The potion count is noted at construction, before
 * the gift, and written back in WhenDestroyed. End starts the rest and marks the tutorial
 * finished.
 */
#include "world/tutorial/tutorial_rest_phases.h"

#include "engine/core/game_object.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "world/player_controller.h"
#include "world/rest_panel.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

// Strictly below half: a life of exactly 0.5 does not open the tutorial.
bool TutorialRestPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::rest) && prefs::kPlayerLife.Get() < 0.5f;
}

void TutorialRestPhases::Reset() {
    TutorialProgress::SetFinished(TutorialType::rest, false);
}

TutorialRestPhases::TutorialRestPhases()
    : player_(PlayerController::Instance()), pots_(prefs::kPlayerPots.Get()) {
    namespace texts = GameTexts::TutorialRestPhases;
    AddPhase(texts::LooksLikeYouTookSomeHits, EmptyCallback);
    AddPhase(texts::TryAHealingPotionHereThisOne, [this] { return HandOutPotion(); });
    AddPhase(texts::OoopsieItMightHaveBeenABottle, [this] { return DrinkPotion(); });
    AddPhase(texts::YouBetterRestNow, PointerPhase(2));
}

engine::Routine TutorialRestPhases::HandOutPotion() {
    prefs::kPlayerPots.Set(prefs::kPlayerPots.Get() + 1);
    if (PlayerController* player = player_.get()) player->DisplayPots();
    ChangeAnim(1);
    co_return;
}

engine::Routine TutorialRestPhases::DrinkPotion() {
    PlayerController* player = player_.get();
    if (!player) co_return;
    player->DrinkPot();
    // Set after the drink, so that the life ends at 0.01 whatever DrinkPot did to it.
    player->SetPlayerLife(kLifeAfterPotion);
}

void TutorialRestPhases::End() {
    const PlayerController* player = player_.get();
    const engine::GameObject* window = player ? player->restPanelRef.get() : nullptr;
    const engine::GameObject* holder = window ? window->parent() : nullptr;
    // Each link on the way to the panel may be null; then no rest begins, but the tutorial is
    // still marked finished below.
    if (RestPanel* rest = holder ? holder->GetComponent<RestPanel>() : nullptr) rest->BeginRest();
    SetFinished();
}

void TutorialRestPhases::WhenDestroyed() {
    // Without the hero the scene, and maybe the game, is going: nothing to give back then.
    PlayerController* player = player_.get();
    if (!player) return;
    // With 2 potions at the start, the gift makes 3, and this sets 2 again, whether or not one was
    // drunk.
    prefs::kPlayerPots.Set(pots_);
    player->DisplayPots();
}

}  // namespace emberlore
