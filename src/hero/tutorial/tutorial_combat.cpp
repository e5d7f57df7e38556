/*
 * Runs one lesson of a combat move, from demonstration to the player's own tries. SetUp binds the
 * fighters and the phase and calls StartPhase, which shows the texts and, after a wait, has the
 * thumb demonstrate. The thumb's controller then gives the turn over through TogglePlayerTurn, and
 * successful moves are counted until the callback is called. Meanwhile Update steers the enemy by
 * CurrentEnemyState and gives back spent power or potions.
 */
#include "hero/tutorial/tutorial_combat.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/combat/potions.h"
#include "hero/tutorial/lesson_text.h"
#include "hero/tutorial/thumb_controller.h"
#include "hero/tutorial/tutorial_action_label.h"

namespace emberlore {

namespace {

// Held by the service and not by a lesson, so the count does not start anew with each view; Refill
// puts it back to 1.
struct LessonPotions {
    int healpots = 1;
};

// The phases of the moves for which ThumbController also drains the power. A phase left out here
// would get no power back in Refill.
bool RefillsPower(TutorialCombatPhase phase) {
    switch (phase) {
        case TutorialCombatPhase::finisher:
        case TutorialCombatPhase::charge:
        case TutorialCombatPhase::whirl:
        case TutorialCombatPhase::stab: return true;
        default: return false;
    }
}

bool RefillsPotions(TutorialCombatPhase phase) {
    return phase == TutorialCombatPhase::healPot || phase == TutorialCombatPhase::energyPot ||
           phase == TutorialCombatPhase::berserkPot;
}

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.get()) found->SetActive(shown);
}

}  // namespace

int& TutorialCombat::tutorialHealpots() {
    return engine::Service<LessonPotions>().healpots;
}

void TutorialCombat::Awake() {
    // The event is shared by the whole class and the hero it names is ignored, so OnMoveSuccess
    // has to sort out what counts.
    Track(PlayerCombat::CombatMoveSuccess().Connect(
        [this](PlayerCombat&, TutorialCombatPhase phase) { OnMoveSuccess(phase); }));
}

void TutorialCombat::SetUp(PlayerCombat* hero, EnemyCombat* opponent, engine::ui::CurvedText* header,
                           bool isTraining, TutorialCombatPhase phase, std::function<void()> callback) {
    player = hero;
    enemy = opponent;
    headerText = header;
    IsTraining = isTraining;
    CurrentPhase = phase;
    nextCallback = std::move(callback);
    moveCounter = 0;
    Reset = false;
    if (TutorialActionLabel* label = actionLabel.get()) {
        label->SetNoPower(false);
        label->SetNoPotions(false);
        // Below 1 the label shows no number, so -1 gives the plain call to play.
        label->SetMovesLeft(isTraining ? -1 : movesToContinue);
    }
    if (engine::ui::Text* label = nextButtonLabel.get())
        ShowGameText(*label,
                     isTraining ? GameTexts::TutorialCombat::Back : GameTexts::TutorialCombat::EndPractice);
    if (opponent) opponent->disabled = true;
    // Has to come before StartPhase, whose demonstration acts on the fighters handed over here.
    if (ThumbController* thumb = thumbController.get()) thumb->SetUp(hero, opponent, this);
    // The first demonstration waits a full second; StartPhase then lowers the wait to 0.5 for the
    // replays.
    waitBeforeAnim = 1.0;
    StartPhase();
}

void TutorialCombat::StartPhase() {
    // A replay starts over: the demonstration that was waiting, and the turn it would have handed over, go.
    CancelInvoke(kStartAnimation);
    if (ThumbController* thumb = thumbController.get()) thumb->CancelPlayerTurn();
    CurrentEnemyState = EnemyState::idle;
    const std::string header = CombatTutorialTexts::GetHeader(CurrentPhase);
    if (engine::ui::CurvedText* label = headerText.get()) {
        label->text = header;
        label->gameObject().SetActive(!header.empty());
    }
    if (engine::ui::Text* info = infoText.get())
        info->text = CombatTutorialTexts::GetDescription(CurrentPhase);
    switch (CurrentPhase) {
        case TutorialCombatPhase::idle:
            TogglePlayerTurn(false, false);
            // The idle phase has nothing to teach and goes straight on. The copy keeps the
            // function alive if the callback calls SetUp, which replaces nextCallback, and the
            // return keeps this old call from touching the new lesson.
            if (nextCallback) {
                const auto callback = nextCallback;
                callback();
            }
            return;
        // The enemy attacks so that there is something to block; for the hard strike it blocks
        // instead.
        case TutorialCombatPhase::block: CurrentEnemyState = EnemyState::attacking; break;
        case TutorialCombatPhase::hard: CurrentEnemyState = EnemyState::block; break;
        case TutorialCombatPhase::healPot:
        case TutorialCombatPhase::energyPot:
        case TutorialCombatPhase::berserkPot:
            if (PlayerCombat* hero = player.get()) hero->ResetPotUsage(true);
            break;
        // The end shows the next button but leaves the hero disabled; the overview below shows
        // neither button. Both return before a demonstration is scheduled.
        case TutorialCombatPhase::tutorialEnd: TogglePlayerTurn(true, false); return;
        case TutorialCombatPhase::overview: TogglePlayerTurn(false, false); return;
        default: break;
    }
    TogglePlayerTurn(false, true);
    Invoke(std::string(kStartAnimation), waitBeforeAnim, [this] { StartAnimation(); });
    waitBeforeAnim = 0.5;
}

void TutorialCombat::StartAnimation() {
    if (ThumbController* thumb = thumbController.get()) thumb->StartAnimation(CurrentPhase);
}

// Turn and interaction together let the hero play and offer a replay. A turn without interaction
// hides the label and keeps the hero disabled. Without the turn the label says to watch, whatever
// the second argument is.
void TutorialCombat::TogglePlayerTurn(bool isPlayerTurn, bool isAllowInteraction) {
    const bool playing = isPlayerTurn && isAllowInteraction;
    if (TutorialActionLabel* label = actionLabel.get()) {
        using LabelState = TutorialActionLabel::ActionLabelState;
        label->SetState(playing        ? LabelState::playerTurn
                        : isPlayerTurn ? LabelState::disabled
                                       : LabelState::look);
    }
    if (PlayerCombat* hero = player.get()) hero->disabled = !playing;
    // In a counted lesson the button stays hidden, because there the moves themselves lead on.
    Show(nextButton, isPlayerTurn && (IsTraining || CurrentPhase == TutorialCombatPhase::tutorialEnd));
    Show(replayButton, playing);
    const engine::ui::Text* info = infoText.get();
    // Hidden during the demonstration, when the action label stands in its place, and also when
    // there is no text to show.
    Show(descriptionBox, isPlayerTurn && info && !info->text.empty());
}

void TutorialCombat::Next() {
    if (!nextCallback) return;
    // The callback may set this view up anew.
    const auto callback = nextCallback;
    callback();
}

void TutorialCombat::CancelPending() {
    CancelInvoke(kGainEnergy);
    CancelInvoke(kResetPotTraining);
    CancelInvoke(kStartAnimation);
    // Normally the refill callbacks clear this. With them cancelled it would stay true, and Refill
    // would return early from then on.
    Reset = false;
    if (ThumbController* thumb = thumbController.get()) thumb->CancelPlayerTurn();
    if (TutorialActionLabel* label = actionLabel.get()) {
        label->SetNoPower(false);
        label->SetNoPotions(false);
    }
}

void TutorialCombat::OnMoveSuccess(TutorialCombatPhase phase) {
    // The demonstration and the player may make other moves than the one taught; those do not
    // count, and training counts none.
    if (!isActiveAndEnabled() || phase != CurrentPhase || IsTraining) return;
    ++moveCounter;
    // Comes before Next, whose callback may set the view up again with a fresh count that this
    // line would overwrite.
    if (TutorialActionLabel* label = actionLabel.get()) label->SetMovesLeft(movesToContinue - moveCounter);
    // Equality, not "at least", so a further success after the last counted one does not call Next
    // again.
    if (moveCounter == movesToContinue) Next();
}

void TutorialCombat::Update() {
    ControlEnemy();
    Refill();
}

void TutorialCombat::ControlEnemy() {
    EnemyCombat* opponent = enemy.get();
    // Runs each frame, so an enemy in the middle of something else is left to finish; otherwise
    // its attack would be started over and over.
    if (!opponent || !(opponent->IsIdle() || opponent->IsBlocking())) return;
    switch (CurrentEnemyState) {
        case EnemyState::idle:
            if (!opponent->IsIdle()) opponent->ChangeDefaultState(HealthController::DefaultState::idle);
            break;
        case EnemyState::block:
            if (!opponent->IsBlocking()) opponent->ChangeDefaultState(HealthController::DefaultState::block);
            break;
        case EnemyState::attacking: opponent->StartAttack(); break;
        case EnemyState::unblockable:
            // Keeps the preparation from starting again while the enemy is already
            // uninterruptible.
            if (!opponent->IsUninterruptible()) {
                opponent->ResetUnblockableCooldown();
                opponent->StartPrepareUnblockable();
            }
            break;
        case EnemyState::lightAttacking: opponent->StartLightAttack(); break;
    }
}

void TutorialCombat::Refill() {
    PlayerCombat* hero = player.get();
    // Reset is true while a refill is pending, which allows one at a time. The comparison relies
    // on the order of the enum: phases after berserkPot get no refill.
    if (!hero || Reset || CurrentPhase > TutorialCombatPhase::berserkPot) return;
    TutorialActionLabel* label = actionLabel.get();
    if (RefillsPower(CurrentPhase) && hero->power < PlayerCombat::maxPower) {
        if (label) label->SetNoPower(true);
        Reset = true;
        Invoke(std::string(kGainEnergy), kRefillSeconds, [this] {
            if (TutorialActionLabel* shown = actionLabel.get()) shown->SetNoPower(false);
            // Cleared even if the hero is gone. If kGainedPower does not reach the maximum, the
            // next Update starts another refill.
            Reset = false;
            if (PlayerCombat* refilled = player.get()) refilled->AddPower(kGainedPower);
        });
    } else if (RefillsPotions(CurrentPhase) && (hero->HasSomePotUsed() || tutorialHealpots() <= 0)) {
        if (label) label->SetNoPotions(true);
        Reset = true;
        Invoke(std::string(kResetPotTraining), kRefillSeconds, [this] {
            if (TutorialActionLabel* shown = actionLabel.get()) shown->SetNoPotions(false);
            Reset = false;
            PlayerCombat* refilled = player.get();
            if (!refilled) return;
            refilled->ResetPotUsage(false);
            refilled->DrainAllPower();
            // Takes all but one point: at 80 it drains 79, and at 1 or 0 it drains nothing. The
            // heal that follows then starts from the same low level each round, which leaves the
            // potion something to restore.
            refilled->DrainHealth(std::max(0, refilled->healthpoints - 1));
            refilled->Heal(kRefilledLifePercent);
            // Has to be above 0 again before the next Update, or the condition above would start
            // another refill at once.
            tutorialHealpots() = 1;
            if (PotionBar* bar = refilled->potionBar.get()) bar->UpdateUsage(1, false, false);
            if (PotionHolder* holder = refilled->potionHolder.get())
                holder->SetPotionStatus(true, true, true);
        });
    }
}

}  // namespace emberlore
