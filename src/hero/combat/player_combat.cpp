/*
 * Runs the hero's side of a duel, from finger to damage. Update reads the touches and turns them
 * into a block, a dodge or an attack action; the blow itself lands later, when a "DealDamage"
 * message reaches OnMessage, and DealDamage works out its strength and sends it to the enemy. The
 * reaction then decides power, score and recoil. ReceiveDamage is the opposite way, ending in the
 * base class's ApplyDamage. The touch code and the hit messages share lastAttack, clicked,
 * clickedAgain and canceled, so a change to one of these affects both. Life and power are read
 * from the preferences at the start and written back by GetLoot.
 */
#include "hero/combat/player_combat.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/figures/skin_replacer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/audio/combat_sound.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "frame/widgets/counter.h"
#include "hero/char_controller.h"
#include "hero/combat/combat_hooks.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_signs.h"
#include "hero/combat/enemy_combat.h"
#include "hero/hero_hooks.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "hero/tutorial/tutorial_combat.h"
#include "shared/enemy.h"
#include "world/hexagon_avatar.h"
#include "world/reward_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

constexpr std::string_view kRandomOwner = "hero";
constexpr double kPotionChance = 0.2;
constexpr std::string_view kStopBeserk = "StopBeserk";
// The chance per blow for relentlessStrikes and for rage, each rolled on its own.
constexpr double kProcChance = 0.04;
constexpr double kLongStun = 1.8;
// The part of a blocked hit that still gets through.
constexpr double kBlockedShare = 0.2;

using Events = CombatTouchController::CombatTouchEvents;
using Direction = CombatTouch::Direction;

struct HeroEvents {
    engine::Signal<PlayerCombat&, TutorialCombatPhase> moveSuccess;
};

// Lets DealDamage recognize a light blow's message that arrives after a heavy action has begun.
bool IsLightBlow(std::string_view type) {
    return type == "normal1" || type == "normal2" || type == "normal3";
}

// What one blow of the hero is, before the rolls.
struct Blow {
    double damage = 0.0;
    double stun = 0.0;
    double bleeding = 0.0;
    bool ignoresBlock = false;
    // A move paid for with power: it earns no power on a hit, scores differently and gains from
    // powerOverflow.
    bool powerMove = false;
    bool staggering = false;
    // The lesson this blow fulfils, reported whether or not the enemy then blocks it; empty when
    // there is none.
    std::optional<TutorialCombatPhase> success;
};

// A stored fraction that is out of range (the death mark, a damaged store) must not give a fighter more
// than its maximum or less than nothing.
float StoredFraction(float value) {
    // 1.3 becomes 1, -0.2 becomes 0, and NaN or infinity becomes 0. The finite test is needed
    // because clamp would hand NaN back.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

engine::Signal<PlayerCombat&, TutorialCombatPhase>& PlayerCombat::CombatMoveSuccess() {
    return engine::Service<HeroEvents>().moveSuccess;
}

PlayerCombat::PlayerCombat()
    : HealthController(kRandomOwner),
      touchController(CombatTouchController::GetPlatformSpecificTouchController()) {}

PlayerCombat::~PlayerCombat() {
    // The holder belongs to the view and outlives the fighter.
    if (PotionHolder* holder = potionHolder.get()) holder->answersFinger = nullptr;
}

// The taunt comes last, over the default state set first. The hero takes no attack or block input
// while it plays, and a hero whose stored life is 0 has already fallen in SetStartValues, so the
// taunt is ignored.
void PlayerCombat::Start() {
    ChangeStateToDefault();
    SetStartValues();
    SetImage();
    SetSkin();
    ChangeActionState(ActionState::tauntAnim);
    if (combatSound) combatSound->PlayChargeSound();
}

void PlayerCombat::SetStartValues() {
    const EnemyCombat* enemy = enemyCombat.get();
    const Enemy::EnemyType enemyType = enemy ? enemy->enemyProperties.Type() : Enemy::EnemyType::human;
    // Undead and snakes poison instead of wounding; only the picture on the bleeding sign differs.
    const bool poisons = enemyType == Enemy::EnemyType::undead || enemyType == Enemy::EnemyType::snake;
    if (engine::GameObject* sign = bleedingSign.get()) {
        if (auto* light = sign->GetComponentInChildren<engine::ui::Image>(true)) {
            if (const engine::SpritePtr& picture = poisons ? poisonSprite : bleedingSprite)
                light->sprite = picture;
        }
    }
    // Has to come before the lines below, which take tempo and life from this character.
    if (charController) character = charController->skilledCharacter;
    if (anim) anim->speed = static_cast<float>(character.tempo);
    power = 0.0f;
    AddPower(StoredFraction(prefs::kPlayerPower.Get()) * maxPower);
    // Without the talent, a part-filled bar is lost between fights.
    if (!IsTalentSkilled("powerConservation")) DrainPowerBar();
    const int startLife = prefs::kStartLife.Get();
    // A stored start life other than 0 overrides the character's own.
    maxHealth = startLife != 0 ? startLife : character.life;
    healthpoints = static_cast<int>(StoredFraction(prefs::kPlayerLife.Get()) * static_cast<float>(maxHealth));
    // Takes no life, but draws the bar, sets the low-health status and lets a hero with 0 life
    // fall.
    DrainHealth(0);
    InitPotions();
}

void PlayerCombat::SetImage() {
    const std::string chest = HeroServices().chestImage();
    if (chest.empty() || !potraitImage) return;
    // Cuts the file ending, so "plate.png" leads to "Images/Enemies/plate". A name without a dot
    // stays whole, since rfind then returns npos.
    const std::string stem = chest.substr(0, chest.rfind('.'));
    const std::string path = "Images/Enemies/" + stem;
    if (engine::Pictures().Exists(path)) ShowPortrait(*potraitImage, engine::Pictures().Get(path));
}

void PlayerCombat::SetSkin() {
    const ReferenceScene* references = ReferenceScene::Instance();
    if (const SkinReplacer* replacer = references ? references->skinReplacer.get() : nullptr)
        replacer->ReplaceSprites(EquippedSkin(), gameObject(), xTrailEndPoint.get());
}

// These actions belong to the blow types that DealDamage marks as ignoring a block; the two lists
// have to be kept in step.
bool PlayerCombat::IsUnblockableAttacking() const {
    switch (GetActionState()) {
        case ActionState::powerAnim:
        case ActionState::whirlAnim:
        case ActionState::finisherAnim:
        case ActionState::strongAnim:
        case ActionState::chargeAnim:
        case ActionState::boltAnim:
        case ActionState::hardAnim: return true;
        default: return false;
    }
}

bool PlayerCombat::IsUninterruptible() const {
    const ActionState action = GetActionState();
    // The hard blow cannot be blocked, yet a hit can still break it off.
    return (IsUnblockableAttacking() && action != ActionState::hardAnim) ||
           action == ActionState::drinkAnim || action == ActionState::dodgeAnim;
}

// Overridden so that each loss of life, a bleeding tick included, also updates the low-health
// warning.
bool PlayerCombat::DrainHealth(int damage) {
    const bool dead = HealthController::DrainHealth(damage);
    SetStatus("healthLow", GetRelativeHealth() < kHealthLow);
    return dead;
}

void PlayerCombat::Heal(double percent) {
    HealthController::Heal(percent);
    SetStatus("healthLow", GetRelativeHealth() < kHealthLow);
}

// While this holds, ApplyDamage leaves out the hero's damage action.
bool PlayerCombat::IsEnemyRestricted() const {
    const EnemyCombat* enemy = enemyCombat.get();
    return enemy && enemy->EnemyRestriction == EnemyCombat::Restriction::allRestricted;
}

void PlayerCombat::SetStatus(std::string_view name, bool value) {
    if (playerStatusAnimator) playerStatusAnimator->SetBool(name, value);
}

// The taunt shuts out input although a hit may interrupt it.
bool PlayerCombat::IsNotMovable() const {
    return IsDisabled() || IsUninterruptible() || GetActionState() == ActionState::tauntAnim;
}

// Training opens each skill, and in IsTalentSkilled each talent, whatever has been learned.
bool PlayerCombat::IsSkillLearned(TutorialCombatPhase phase) const {
    return TutorialProgress::IsSkillLearned(phase) ||
           (combatTutorialManager && combatTutorialManager->IsTraining());
}

bool PlayerCombat::IsTalentSkilled(std::string_view name) const {
    return (charController && charController->IsTalentSkilled(name)) ||
           (combatTutorialManager && combatTutorialManager->IsTraining());
}

void PlayerCombat::Update() {
    BlockingTime = IsBlocking() ? BlockingTime + engine::Time::deltaTime() : 0.0;
    // Touches are read before the checks that depend on them. The potion holder is served even
    // when the hero cannot move.
    touchController->CheckTouches();
    CheckPotionHolder();
    if (IsNotMovable()) {
        // A press that began before a stun or a heavy move is forgotten; attacking afterwards
        // takes a new touch.
        clicked = false;
    } else {
        // The block goes first because the left side reads IsBlocking() to choose between whirl,
        // stab and the plain blows.
        CheckBlock();
        CheckLeftClick();
        CheckRightClick();
    }
    if (Pot* pot = potRef.get()) pot->Show(GetActionState() == ActionState::drinkAnim);
}

void PlayerCombat::CheckBlock() {
    if (!IsSkillLearned(TutorialCombatPhase::block)) return;
    if (touchController->IsRightDown()) {
        // Only an idle hero raises the guard; a stun must not be overwritten by a held finger.
        if (GetDefaultState() == DefaultState::idle) {
            ChangeDefaultState(DefaultState::block);
            if (combatSound) combatSound->PlayChangeStateSound();
        }
    } else if (GetDefaultState() == DefaultState::block) {
        // Released in the middle of an action, the guard falls only when that action is over, so
        // the move is not cut short.
        if (GetActionState() == ActionState::defaultAnim)
            ChangeDefaultState(DefaultState::idle);
        else
            ChangeDefaultStateOnNextSwitch(DefaultState::idle);
    }
}

void PlayerCombat::CheckRightClick() {
    if (!IsSkillLearned(TutorialCombatPhase::block)) return;
    // Touching the block side drops the blow in progress: its hit frame then deals nothing.
    if (touchController->HasEventOccurred(Events::rightDown)) {
        lastAttack.clear();
        canceled = true;
    }
    const std::optional<CombatTouch>& block = touchController->RightTouch();
    // With the holder open, a finger moving left is on its way to a potion, not a dodge.
    const bool holderOpen = potionHolder && potionHolder->IsEnabled();
    if (block && block->GetDirection() == Direction::left && IsSkillLearned(TutorialCombatPhase::dodge) &&
        !holderOpen) {
        if (combatSound) {
            combatSound->PlayAttackSound();
            combatSound->PlayDodgeSound();
        }
        StartAttack("", false, ActionState::dodgeAnim);
    }
}

void PlayerCombat::StartHeavy(std::string_view attackName, bool isPowerNeeded, ActionState newState) {
    // The sound depends on the result, so an attack refused for lack of power or talent stays
    // silent.
    if (StartAttack(attackName, isPowerNeeded, newState) && combatSound) combatSound->PlayHeavyAttackSound();
}

void PlayerCombat::CheckLeftClick() {
    if (touchController->HasEventOccurred(Events::leftDown)) {
        clickedAgain = false;
        // Marks a press that has not been used yet. StartAttack clears it on success, so one press
        // starts one attack, while a refused attack is tried again as long as the finger keeps its
        // direction.
        clicked = true;
    }
    const std::optional<CombatTouch>& touch = touchController->LeftTouch();
    if (touch && clicked) {
        const Direction direction = touch->GetDirection();
        if (direction == Direction::up) {
            // An upward stroke after the second light blow is the jump strike; at other times it
            // is the finisher.
            if (lastAttack == "normal2")
                StartHeavy("jumpStrike", false, ActionState::strongAnim);
            else if (IsSkillLearned(TutorialCombatPhase::finisher))
                StartHeavy("", true, ActionState::finisherAnim);
        } else if (direction == Direction::right) {
            if (IsBlocking()) {
                StartHeavy("whirlAttack", true, ActionState::whirlAnim);
            } else if (IsIdle() && StartAttack("fastAttack", false, ActionState::treacherousAnim) &&
                       combatSound) {
                combatSound->PlayAttackSound();
            }
        } else if (touch->GetTimeDelate() > kHoldSeconds && IsSkillLearned(TutorialCombatPhase::hard)) {
            if (IsBlocking())
                StartHeavy("stabAttack", true, ActionState::powerAnim);
            else if (IsIdle())
                StartHeavy("", false, ActionState::hardAnim);
        }
    }
    // Clicked is still set only if the press has started nothing so far; otherwise the release has
    // no meaning.
    if (touchController->HasEventOccurred(Events::leftUp) && clicked) ReleaseAttackTouch();
}

void PlayerCombat::ReleaseAttackTouch() {
    // Cleared here so that the blow this release starts or continues is allowed to land.
    canceled = clicked = false;
    const std::optional<CombatTouch>& touch = touchController->LeftTouch();
    const Direction direction = touch ? touch->GetDirection() : Direction::center;
    const bool chains = IsSkillLearned(TutorialCombatPhase::chain);
    // No new action is started: clickedAgain only keeps CancelAttack from ending the chain after
    // this blow.
    if (lastAttack == "normal1" && chains) {
        clickedAgain = true;
    } else if (lastAttack == "normal2" && chains) {
        clickedAgain = true;
        if (direction == Direction::up) StartHeavy("jumpStrike", false, ActionState::strongAnim);
    } else if (IsBlocking() && direction == Direction::center) {
        const EnemyCombat* enemy = enemyCombat.get();
        // The bolt answers an unblockable attack. If there is none, or the talent is missing, the
        // short circuit falls through to the pommel strike.
        const bool started = (enemy && enemy->IsUnblockableAttacking() &&
                              StartAttack("sailtoStrike", false, ActionState::boltAnim)) ||
                             StartAttack("pommelStrike", false, ActionState::pommelAnim);
        if (started && combatSound) combatSound->PlayAttackSound();
    } else if (direction == Direction::center && (IsIdle() || !lastAttack.empty())) {
        ChangeActionState(ActionState::normalAnim);
        if (combatSound) combatSound->PlayAttackSound();
    } else if (GetActionState() == ActionState::normalAnim) {
        // A failed charge during a light blow is no tap that came too fast.
        StartHeavy("charge", true, ActionState::chargeAnim);
    } else if (IsAttacking()) {
        if (combatView) combatView->HitTooFast();
        ShowSign(tooFastLabel.get(), -1);
        ChangeDefaultState(DefaultState::idle);
    }
    lastAttack.clear();
}

// Tests come before changes, so a refused attack leaves power, action and the pending press as
// they were. An empty name skips the talent test.
bool PlayerCombat::StartAttack(std::string_view attackName, bool isPowerNeeded, ActionState newState) {
    if (!attackName.empty() && !IsTalentSkilled(attackName)) return false;
    if (isPowerNeeded && power < maxPower) return false;
    if (isPowerNeeded) {
        power = 0.0f;
        UpdatePowerBar();
        // After the bar has been emptied, so the refund is what the next attack begins with.
        if (IsTalentSkilled("powerRecovery")) AddPower(character.powerGeneration);
    }
    ChangeActionState(newState);
    canceled = clicked = false;
    return true;
}

// Messages with other names are ignored; for a blow the argument is its type, as DealDamage
// compares it.
void PlayerCombat::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "DealDamage")
        DealDamage(argument);
    else if (method == "CancelAttack")
        CancelAttack();
}

void PlayerCombat::CancelAttack() {
    // A tap made since the last blow keeps the chain going.
    if (!clickedAgain) CancelAttackIfChain();
}

void PlayerCombat::CancelAttackIfChain() {
    // Only the first two light blows can be cut off here. Setting canceled also silences a hit
    // message that the broken-off animation still sends.
    if (GetActionState() == ActionState::normalAnim && (lastAttack == "normal1" || lastAttack == "normal2")) {
        ChangeDefaultState(DefaultState::idle);
        canceled = true;
        lastAttack.clear();
    }
    clickedAgain = false;
}

void PlayerCombat::SendSuccessfulMove(TutorialCombatPhase phase) {
    if (!disabled) CombatMoveSuccess().Raise(*this, phase);
}

bool PlayerCombat::IsSynchronousBlock() const {
    // A disabled hero has no touch to time, so the tutorial's phase decides instead.
    if (disabled) {
        const TutorialCombatPhase phase =
            combatTutorialManager ? combatTutorialManager->CurrentPhase() : TutorialCombatPhase::idle;
        return phase == TutorialCombatPhase::pommel || phase == TutorialCombatPhase::synchronousBlock;
    }
    const std::optional<CombatTouch>& block = touchController->RightTouch();
    // The guard counts as synchronous only while the finger has been down for less than the limit;
    // holding it longer gives an ordinary block.
    return block && block->GetTimeDelate() < kSynchronousBlockSeconds;
}

// Builds the base blow for its type, then applies rolls, talents and effects, sends the hit and
// settles the reaction. A type that is not listed leaves the damage at 0, but the hit is still
// sent.
void PlayerCombat::DealDamage(std::string_view type) {
    // Each blow of a chain needs a tap of its own, so the last one is used up here.
    clickedAgain = false;
    if (canceled) return;
    const ActionState action = GetActionState();
    const bool heavy = action == ActionState::hardAnim || action == ActionState::chargeAnim ||
                       action == ActionState::finisherAnim;
    // A message from the light blow that the heavy action replaced; counting it would add a free
    // hit.
    if (heavy && IsLightBlow(type)) return;
    lastAttack = std::string(type);
    EnemyCombat* enemy = enemyCombat.get();
    if (!enemy) return;

    const double attack = character.attack;
    Blow blow;
    if (type == "normal1") {
        blow.damage = 0.8f * static_cast<float>(character.attack);
        blow.success = TutorialCombatPhase::light;
    } else if (type == "normal2") {
        blow.damage = attack;
    } else if (type == "normal3") {
        blow.damage = 1.2 * attack;
        blow.success = TutorialCombatPhase::chain;
    } else if (type == "hard") {
        blow.damage = 2.0 * attack;
        // With an attack of 40 the base is 80: about 104 against a stunned enemy, about 92
        // otherwise.
        if (IsTalentSkilled("improvedPowerAttack")) blow.damage *= enemy->IsStunned() ? 1.3 : 1.15;
        blow.ignoresBlock = true;
        blow.success = TutorialCombatPhase::hard;
    } else if (type == "bolt") {
        blow.damage = 1.5 * attack;
        blow.ignoresBlock = true;
    } else if (type == "strong") {
        blow.damage = 1.5 * attack;
        blow.stun = RollForProc(0.2) ? kLongStun : 0.0;
        blow.ignoresBlock = true;
    } else if (type == "charge") {
        blow.damage = 2.0 * attack;
        blow.stun = kLongStun;
        blow.ignoresBlock = blow.powerMove = true;
    } else if (type == "pommel") {
        blow.damage = 0.5 * attack;
        // Staggers only an enemy that is already reeling from a hard damage action.
        blow.staggering = enemy->IsHardDamage();
    } else if (type == "power") {
        // Counted first, because ConvertBleedingToDamage empties the stacks. Two bleedings with 9
        // damage left and an attack of 40 give 60 + 9 = 69, and with the talent a heal of 3
        // percent.
        const size_t bleedings = enemy->bleedingStacks.size();
        blow.damage = 1.5 * attack + enemy->ConvertBleedingToDamage();
        if (IsTalentSkilled("stabAttack2")) Heal(1.5 * static_cast<double>(bleedings));
        blow.ignoresBlock = blow.powerMove = true;
    } else if (type == "whirl") {
        blow.damage = 0.6 * attack;
        blow.ignoresBlock = blow.powerMove = true;
    } else if (type == "finisher") {
        // At a quarter of its life or less the enemy takes half as much again.
        blow.damage = (enemy->GetRelativeHealth() <= 0.25 ? 4.5 : 3.0) * attack;
        blow.ignoresBlock = blow.powerMove = true;
        blow.success = TutorialCombatPhase::finisher;
    } else if (type == "treacherous") {
        // The same amount lands twice, at once and as bleeding: an attack of 50 deals 35 now and,
        // without bonuses, five ticks of 7.
        blow.damage = 0.7 * attack;
        blow.bleeding = 0.7 * attack;
    }
    if (blow.success) SendSuccessfulMove(*blow.success);

    // The spread is rolled and cut to a whole number before the multipliers below.
    double damage = GetRandomizedDamage(blow.damage);
    // The maximum keeps a stun the blow already has from being shortened or doubled.
    if (IsTalentSkilled("relentlessStrikes") && RollForProc(kProcChance))
        blow.stun = std::max(blow.stun, kLongStun);
    if (IsTalentSkilled("rage") && RollForProc(kProcChance)) StartRage(10.0);
    const double critChance = character.GetTotalCritChance(-1);
    const bool crit = RollForProc(critChance);
    if (crit) {
        damage *= 2.0;
        if (IsTalentSkilled("improvedCriticalHits") && RollForProc(0.5)) blow.bleeding += 0.7 * attack;
    }
    const double bleedingFactor = IsTalentSkilled("improvedBleeding1") ? 1.0 + critChance : 1.0;
    const bool stacking = IsTalentSkilled("improvedBleeding2");
    // The factors multiply: 100 damage with all three effects is 100 * 1.1 * 1.5 * 1.2, about 198.
    if (isRaging) damage *= 1.1;
    if (isBeserk) damage *= 1.5;
    if (isCountering) damage *= 1.2;
    // Stands after the counter bonus, so the blow that opens the counter does not profit from it.
    if ((type == "bolt" || type == "pommel") && IsTalentSkilled("counterAttacks")) StartCounter(5.0);
    if (blow.powerMove) {
        blow.ignoresBlock = true;
        // The overflow works as a percentage: 30 gathered power makes the damage 1.3 times as
        // high.
        if (IsTalentSkilled("powerOverflow")) damage *= 1.0 + powerOverflow / 100.0;
    }
    if (IsTalentSkilled("damageBuff") && enemy->IsStunned()) damage *= 1.2;

    const Hit hit{.damage = static_cast<double>(static_cast<int>(damage)),
                  .stunDuration = blow.stun,
                  .isBleedingStacking = stacking,
                  .bleedingDamage = blow.bleeding * bleedingFactor,
                  .ignoringBlock = blow.ignoresBlock,
                  .crit = crit,
                  .staggering = blow.staggering};
    // The enemy may fall inside this call; what follows relies on the returned reaction alone.
    const AttackReaction reaction = SendHit(*enemy, hit);
    switch (reaction) {
        case AttackReaction::hit:
            if (type == "normal3" && IsTalentSkilled("improvedThirdStrike"))
                AddPower(0.5f * character.powerGeneration);
            // Moves paid for with power bring score but none of the regular power back; a whirl
            // hit scores 1, the others 3.
            if (blow.powerMove) {
                if (playerCounter) playerCounter->AddScore(type == "whirl" ? 1 : 3);
            } else {
                AddPower(character.powerGeneration);
                if (playerCounter) playerCounter->AddScore(1);
            }
            break;
        case AttackReaction::blocked:
        case AttackReaction::hardBlocked:
            // A blocked blow still brings half the power, but the hero recoils and the chain is
            // lost. The barricade talent softens the hard recoil to the ordinary one.
            AddPower(0.5f * character.powerGeneration);
            ChangeActionState(reaction == AttackReaction::hardBlocked && !IsTalentSkilled("barricade")
                                  ? ActionState::hardDamageAnim
                                  : ActionState::damageAnim);
            lastAttack.clear();
            break;
        case AttackReaction::dead:
        case AttackReaction::dodged: break;
    }
    if (IsTalentSkilled("healingStrikes")) Heal(0.5);
    // Without the chain skill the light attack ends after its first blow, whatever the player
    // taps.
    if (!IsSkillLearned(TutorialCombatPhase::chain)) CancelAttackIfChain();
}

HealthController::AttackReaction PlayerCombat::ReceiveDamage(double damage, double stunDuration,
                                                             bool isBleedingStacking, double bleedingDamage,
                                                             bool ignoringBlock, bool crit, bool staggering) {
    if (IsDead()) return AttackReaction::dead;
    // The bolt avoids hits just as the dodge does. This returns before any damage, power loss or
    // change to the streak.
    if (GetActionState() == ActionState::dodgeAnim || GetActionState() == ActionState::boltAnim) {
        if (combatSound) combatSound->PlaySwingSound();
        ShowSign(missSign.get(), 0);
        SendSuccessfulMove(TutorialCombatPhase::dodge);
        return AttackReaction::dodged;
    }
    const EnemyCombat* enemy = enemyCombat.get();
    // The reduction depends on the attacker's strength; with no enemy an attack of 0 is used.
    double dealt = (1.0 - character.GetDamageReduction(enemy ? enemy->character.attack : 0)) * damage;
    AttackReaction reaction = AttackReaction::hit;
    bool blocked = false;
    // A hit taken during a move that cannot be broken off only shortens the streak.
    bool lowersStreak = IsUninterruptible();
    // An incoming 100 with a reduction of 0.25 is 75, and the guard lets a fifth of it through: 15
    // is both shown and lost.
    if (IsBlocking() && !ignoringBlock) {
        SendSuccessfulMove(TutorialCombatPhase::block);
        if (combatSound) combatSound->PlayBlockSound();
        // A blocked hit must not get the critical factor at the end.
        crit = false;
        blocked = true;
        // Both the sign and the damage taken are the blocked share.
        dealt *= kBlockedShare;
        if (IsTalentSkilled("synchronizedBlock") && IsSynchronousBlock()) {
            // Drained directly rather than sent as a hit, so the enemy cannot block it and HitSent
            // is not raised. An armor of 30 costs it 15 life.
            if (EnemyCombat* opponent = enemyCombat.get())
                opponent->DrainHealth(static_cast<int>(character.armor * 0.5));
            if (IsTalentSkilled("counterAttacks")) StartCounter(5.0);
            if (IsTalentSkilled("synchronizedBlock2")) AddPower(character.powerGeneration);
            ShowSign(parryBlockSign.get(), static_cast<int>(dealt));
            reaction = AttackReaction::hardBlocked;
        } else {
            ShowSign(blockSign.get(), static_cast<int>(dealt));
            reaction = AttackReaction::blocked;
        }
    } else if (IsUninterruptible() && !ignoringBlock && IsTalentSkilled("attackDefence")) {
        if (combatSound) combatSound->PlayBlockSound();
        dealt *= kBlockedShare;
        ShowSign(blockSign.get(), static_cast<int>(dealt));
        blocked = true;
        // Together with blocked this leaves the streak as it is.
        lowersStreak = false;
    } else {
        if (isBeserk) {
            // The price of the berserk potion: unblocked damage and bleeding are doubled.
            dealt *= 2.0;
            bleedingDamage *= 2.0;
        }
        if (!IsTalentSkilled("powerConservation")) DrainPowerBar();
    }
    // A stun cannot be prolonged by further hits.
    if (IsStunned()) stunDuration = 0.0;
    if (IsTalentSkilled("improvedCriticalHits"))
        bleedingDamage *= 1.0 - 0.25 * character.GetTotalCritChance(-1);
    const bool isBlockReaction = reaction != AttackReaction::hit;
    // A guard keeps the streak, a hit during an uninterruptible move costs 10, and any other
    // unblocked hit ends it.
    if (!isBlockReaction && playerCounter) {
        if (lowersStreak)
            playerCounter->DecreaseScore(10);
        else if (!blocked)
            playerCounter->FinishScore();
    }
    // The critical factor is applied last and the result cut to a whole number: 33 becomes 49.5
    // and drains 49.
    ApplyDamage(static_cast<int>(crit ? dealt * 1.5 : dealt), stunDuration, isBleedingStacking,
                bleedingDamage, blocked, crit, staggering);
    return reaction;
}

void PlayerCombat::AddPower(float amount) {
    const float next = power + amount;
    // A newly filled bar starts its overflow afresh, so the reset must precede the addition. If
    // maxPower were 100, 95 plus 12 would give a power of 100 and an overflow of 7, and another 12
    // would raise the overflow to 19.
    if (power < maxPower && next >= maxPower) powerOverflow = 0.0f;
    if (IsTalentSkilled("powerOverflow") && next > maxPower) powerOverflow += next - maxPower;
    power = std::clamp(next, 0.0f, maxPower);
    UpdatePowerBar();
}

void PlayerCombat::DrainPowerBar() {
    // Rounds down to whole bars: if a bar held 30, a power of 75 would drop to 60.
    power = onePowerBar * static_cast<float>(static_cast<int>(power / onePowerBar));
    UpdatePowerBar();
}

void PlayerCombat::DrainAllPower() {
    power = 0.0f;
    UpdatePowerBar();
}

void PlayerCombat::UpdatePowerBar() {
    const int full = static_cast<int>(power / onePowerBar);
    for (size_t bar = 0; bar < energyBar.size(); ++bar) {
        engine::ui::Image* image = energyBar[bar].get();
        if (!image) continue;
        // Each image shows its own slice of the power: at 2.4 bars the first two are full and the
        // third stands at 0.4.
        image->fillAmount = std::clamp(power / onePowerBar - static_cast<float>(bar), 0.0f, 1.0f);
        const bool isFull = full > static_cast<int>(bar);
        if (const engine::SpritePtr& picture = isFull ? energyBarHighlightSprite : energyBarSprite)
            image->sprite = picture;
    }
    // Lit from the third full bar on.
    SetStatus("powerBarFull", full > 2);
}

bool PlayerCombat::IsLessonPotions() const {
    return combatTutorialManager && combatTutorialManager->IsTutorialOrTraining();
}

int PlayerCombat::AvailableHealPots() const {
    // The tutorial and the move practice bring their own potions with their lessons; the stock is not
    // theirs to spend.
    if (IsLessonPotions()) return std::max(0, TutorialCombat::tutorialHealpots());
    return std::max(0, prefs::kPlayerPots.Get());
}

void PlayerCombat::InitPotions() {
    const bool heal = IsSkillLearned(TutorialCombatPhase::healPot);
    const bool powerPot = IsTalentSkilled("powerPotion");
    const bool berserk = IsTalentSkilled("berserkPotion");
    if (PotionBar* bar = potionBar.get()) bar->Init(heal, powerPot, berserk, AvailableHealPots());
    if (PotionHolder* holder = potionHolder.get()) {
        // The holder keeps this function, so it holds the hero weakly instead of by a bare
        // pointer.
        holder->answersFinger = [self = engine::WeakRef<PlayerCombat>(this)](int fingerId) {
            const PlayerCombat* hero = self.get();
            // The conditional makes a temporary copy here, which the const reference keeps alive
            // to the end of the function.
            const std::optional<CombatTouch>& block =
                hero ? hero->touchController->RightTouch() : std::nullopt;
            return block && block->touchId == fingerId;
        };
        holder->Init(heal, powerPot, berserk);
    }
    SetPotionHolderStatus();
}

// To be called after stock or usage has changed; the holder is told the state and does not look it
// up.
void PlayerCombat::SetPotionHolderStatus() {
    if (PotionHolder* holder = potionHolder.get())
        holder->SetPotionStatus(AvailableHealPots() > 0, !usedPowerPot, !usedBerserkPot);
}

void PlayerCombat::CheckPotionHolder() {
    PotionHolder* holder = potionHolder.get();
    if (!holder || disabled) return;
    if (touchController->HasEventOccurred(Events::rightUp)) {
        holder->CheckEnable(false, [this](PotionHolder::PotionKind kind) {
            // Tested again when the choice arrives, as the fight may have ended since.
            if (!disabled) OnPotionClick(kind);
        });
    } else {
        // The holder stays open only while the hero is blocking with the finger down; lifting it,
        // above, makes the choice.
        holder->CheckEnable(IsBlocking() && touchController->IsRightDown(), {});
    }
}

void PlayerCombat::OnPotionClick(PotionHolder::PotionKind clickedPotion) {
    switch (clickedPotion) {
        case PotionHolder::PotionKind::berserk:
            // The flag is passed by value and set inside the effect, so a refused drink does not
            // use up the potion.
            DrinkPot("berserkPotion", usedBerserkPot, [this] {
                usedBerserkPot = true;
                StartBeserk(kBerserkSeconds);
                if (Pot* pot = potRef.get()) pot->UsePinkSprite();
            });
            break;
        case PotionHolder::PotionKind::power:
            DrinkPot("powerPotion", usedPowerPot, [this] {
                usedPowerPot = true;
                AddPower(maxPower);
                if (Pot* pot = potRef.get()) pot->UseYellowSprite();
            });
            break;
        case PotionHolder::PotionKind::heal:
            // The effect runs only with a potion in stock, so taking one off cannot go below 0.
            DrinkPot("", AvailableHealPots() <= 0, [this] {
                if (IsLessonPotions())
                    TutorialCombat::tutorialHealpots() = AvailableHealPots() - 1;
                else
                    prefs::kPlayerPots.Set(AvailableHealPots() - 1);
                // Percent of the maximum: a hero with 120 at most regains 60, or 72 with the
                // talent.
                Heal(IsTalentSkilled("drinkPot") ? 60.0 : 50.0);
                if (Pot* pot = potRef.get()) pot->UseRedSprite();
                SendSuccessfulMove(TutorialCombatPhase::healPot);
            });
            break;
        case PotionHolder::PotionKind::nothing: break;
    }
}

void PlayerCombat::DrinkPot(std::string_view talent, bool used, const std::function<void()>& effect) {
    if (!talent.empty() && !IsTalentSkilled(talent)) return;
    // A dead hero drinks nothing: the potion would be lost on a fighter that cannot be healed.
    if (used || IsDead()) return;
    // The effect runs before the displays are refreshed, so they already show the new stock and
    // flags.
    effect();
    if (combatSound) combatSound->PlayDrinkPotSound();
    ChangeActionState(ActionState::drinkAnim);
    SetPotionHolderStatus();
    if (PotionBar* bar = potionBar.get()) bar->UpdateUsage(AvailableHealPots(), usedPowerPot, usedBerserkPot);
}

void PlayerCombat::StartBeserk(double duration) {
    isBeserk = true;
    SetStatus("isBerserk", true);
    // A renewed berserk restarts its time; the old timer would otherwise end it early.
    CancelInvoke(kStopBeserk);
    Invoke(std::string(kStopBeserk), duration, [this] { StopBeserk(); });
}

void PlayerCombat::StopBeserk() {
    isBeserk = false;
    SetStatus("isBerserk", false);
}

// Sets both flags alike: false makes the two potions available again, true marks them as used. The
// heal potions are counted separately.
void PlayerCombat::ResetPotUsage(bool used) {
    usedPowerPot = used;
    usedBerserkPot = used;
}

// Closes a won fight: saves the hero's state, pays gold and rolls for a potion and an item.
// Returns whether a reward panel was opened.
bool PlayerCombat::GetLoot(const Enemy* enemy) {
    if (!enemy) return false;
    // Comes before the saving below: from here on DrainHealth takes no more life, so a late
    // bleeding tick cannot lower it.
    disabled = true;
    StopAllEffects();
    // Kept as a fraction, so 60 of 120 is stored as 0.5 and SetStartValues scales it to the
    // maximum of the next fight.
    prefs::kPlayerLife.Set(maxHealth > 0 ? static_cast<float>(healthpoints) / static_cast<float>(maxHealth)
                                         : 0.0f);
    prefs::kPlayerPower.Set(power / maxPower);
    const CombatHooks& loot = CombatServices();
    const int luck = character.luck;
    const int baseLevel = prefs::kCurrentHexagonDifficulty.Get();
    prefs::kPlayerGold.Set(prefs::kPlayerGold.Get() +
                           loot.rollMoneyReward(luck + 10 * enemy->level, enemy->RealLevel(baseLevel)));
    engine::GameObject* canvas = combatView ? combatView->RewardCanvas() : nullptr;
    bool openedPanel = false;
    if (loot.roll(kPotionChance, 0)) {
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas, true)) {
            panel->RewardPotion(GameTexts::PlayerCombat::YouFoundAHealingPotion.Value());
            openedPanel = true;
        }
    }
    const int rarity = loot.rollForItem(*enemy, luck + 10 * enemy->level);
    // A rarity of 0 means no item was rolled.
    if (rarity > 0) {
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas, true)) {
            panel->RewardItem(rarity, baseLevel + enemy->level, std::string("item"));
            return true;
        }
    }
    return openedPanel;
}

}  // namespace emberlore
