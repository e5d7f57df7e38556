/*
 * Turns the events of the thumb's clips into actions of the hero, the enemy and the lesson. SetUp
 * supplies the three, StartAnimation picks the clip, and the clip's calls come back through
 * OnMessage to HandleEvent. The last event, EndAnimation, resets the animator and after a short
 * delay gives the player the turn, unless CancelPlayerTurn comes first. The others are held weakly
 * and looked up anew for each event, as they may go while a clip runs.
 */
#include "hero/tutorial/thumb_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"

namespace emberlore {

namespace {

using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;
using Kind = PotionHolder::PotionKind;

}  // namespace

void ThumbController::SetUp(PlayerCombat* hero, EnemyCombat* opponent, TutorialCombat* lesson) {
    player = hero;
    enemy = opponent;
    tutorialCombat = lesson;
    if (!anim) anim = GetComponent<engine::Animator>();
}

void ThumbController::StartAnimation(TutorialCombatPhase phase) {
    // The number of the phase is the animator's state, so the enum's values and the states in the
    // animator have to agree.
    if (engine::Animator* animator = anim.get()) animator->SetInteger(kState, static_cast<int>(phase));
    if (PlayerCombat* hero = player.get()) hero->canceled = false;
}

void ThumbController::CancelPlayerTurn() {
    // Drops the handover that EndAnimation has scheduled under this name; the clip itself is not
    // stopped here.
    CancelInvoke(kStartPlayerTurn);
}

void ThumbController::OnMessage(std::string_view method, std::string_view) {
    // The result is dropped, so a name that HandleEvent does not know passes without effect.
    HandleEvent(method);
}

// The result tells only whether the name is known: a known event returns true even when the hero
// is gone and nothing was done.
bool ThumbController::HandleEvent(std::string_view method) {
    PlayerCombat* hero = player.get();
    // The moves, with the power that those of them spend which need it.
    struct Move {
        std::string_view event;
        Action action;
        bool drainsPower;
    };
    // Eleven of the 23 names in kEvents are rows here; the other twelve are branches below. A new
    // event needs its place in both.
    static constexpr Move kMoves[] = {
        {"StartLightStrike", Action::normalAnim, false},
        {"StartHeavyStrike", Action::hardAnim, false},
        {"StartDodge", Action::dodgeAnim, false},
        {"StartFinisher", Action::finisherAnim, true},
        {"StartLeapedStrike", Action::strongAnim, false},
        {"StartCharge", Action::chargeAnim, true},
        {"StartWhirl", Action::whirlAnim, true},
        {"StartTreacherous", Action::treacherousAnim, false},
        {"StartStab", Action::powerAnim, true},
        {"StartPommel", Action::pommelAnim, false},
        {"StartSailto", Action::boltAnim, false},
    };
    for (const Move& move : kMoves) {
        if (method != move.event) continue;
        if (!hero) return true;
        hero->ChangeActionState(move.action);
        // Spent after the action has begun. StartStab, for example, switches to powerAnim and then
        // empties the power, while StartLightStrike leaves it alone.
        if (move.drainsPower) hero->DrainAllPower();
        // The pommel strike sets idle for the next switch of state, whereas StartIdle changes the
        // default state at once.
        if (move.action == Action::pommelAnim) hero->ChangeDefaultStateOnNextSwitch(Default::idle);
        return true;
    }
    if (method == "StartIdle") {
        if (hero) hero->ChangeDefaultState(Default::idle);
    } else if (method == "StartBlock") {
        if (hero) hero->ChangeDefaultState(Default::block);
    } else if (method == "StartMarkHealPot") {
        MarkPotion(Kind::heal);
    } else if (method == "StartMarkPowerPot") {
        MarkPotion(Kind::power);
    } else if (method == "StartMarkBerserkPot") {
        MarkPotion(Kind::berserk);
    } else if (method == "StartHealPot" || method == "StartPowerPot" || method == "StartBerserkPot") {
        if (!hero) return true;
        // The part common to all three potions; the sprite and the effect follow. A missing pot
        // costs only the sprite, and the effect still comes.
        DrinkPotion();
        Pot* pot = hero->potRef.get();
        if (method == "StartHealPot") {
            if (pot) pot->UseRedSprite();
            hero->Heal(100.0);
        } else if (method == "StartPowerPot") {
            if (pot) pot->UseYellowSprite();
            hero->AddPower(TutorialCombat::kGainedPower);
        } else {
            if (pot) pot->UsePinkSprite();
            hero->StartBeserk(kBerserkSeconds);
        }
    } else if (method == "StartEnemyUnblockable") {
        EnemyToState(TutorialCombat::EnemyState::unblockable);
    } else if (method == "StartEnemyLightAttacking") {
        EnemyToState(TutorialCombat::EnemyState::lightAttacking);
    } else if (method == "ClickedAgain") {
        if (hero) hero->clickedAgain = true;
    } else if (method == "EndAnimation") {
        EndAnimation();
    } else {
        return false;
    }
    return true;
}

void ThumbController::MarkPotion(Kind potion) {
    PlayerCombat* hero = player.get();
    PotionHolder* holder = hero ? hero->potionHolder.get() : nullptr;
    if (!holder) return;
    // Whatever is neither heal nor power falls through to the berserk collider, so a further kind
    // would need its own case.
    PotionTrigger* trigger = potion == Kind::heal    ? holder->healCollider.get()
                             : potion == Kind::power ? holder->powerCollider.get()
                                                     : holder->berserkCollider.get();
    // Raises the holder's enter event from code, in place of a finger reaching the potion. The
    // holder is enabled even if the trigger is missing.
    if (trigger) PotionHolder::potionEnterEvent().Raise(*trigger, potion);
    holder->CheckEnable(true, {});
}

// The holder closes as the finger lifts, but the drink is the demonstration's, not the holder's.
void ThumbController::DrinkPotion() {
    // Not checked for null here: HandleEvent returns before this call when the hero is gone.
    PlayerCombat* hero = player.get();
    if (PotionHolder* holder = hero->potionHolder.get()) holder->CheckEnable(false, {});
    hero->ChangeActionState(Action::drinkAnim);
    hero->ResetPotUsage(true);
}

void ThumbController::EnemyToState(TutorialCombat::EnemyState lessonEnemyState) {
    if (EnemyCombat* opponent = enemy.get()) {
        // ControlEnemy acts only on an enemy that is idle or blocking, so the enemy is sent to
        // idle before the lesson gets the state it shall act out.
        opponent->ChangeDefaultState(Default::idle);
        opponent->ResetWaiting();
    }
    if (TutorialCombat* lesson = tutorialCombat.get()) lesson->CurrentEnemyState = lessonEnemyState;
}

void ThumbController::EndAnimation() {
    if (PlayerCombat* hero = player.get()) hero->ChangeDefaultState(Default::idle);
    if (engine::Animator* animator = anim.get()) animator->SetInteger(kState, 0);
    // Cancelled before it is scheduled, so that an end reported twice still leaves one handover
    // pending.
    CancelInvoke(kStartPlayerTurn);
    Invoke(std::string(kStartPlayerTurn), kPlayerTurnDelay, [this] {
        if (TutorialCombat* lesson = tutorialCombat.get()) lesson->TogglePlayerTurn(true, true);
    });
}

}  // namespace emberlore
