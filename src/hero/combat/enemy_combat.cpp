/*
 * Runs the enemy's side of a fight as a state machine on top of the shared health controller. Each
 * frame StateStep finishes the wait, block or unblockable attack under way, then ReactionStep may
 * choose something new; they work together through state and waitTill. Clips report back through
 * OnMessage, where DealDamage builds the hit for the hero, while hits on the enemy arrive in
 * ReceiveDamage and may redirect the state machine. The kinds at the end differ mainly by their
 * tables. SetReferences has to run before Start, which uses the animator and trail found there.
 */
#include "hero/combat/enemy_combat.h"

#include <utility>

#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "art/item_pictures.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/audio/combat_sound.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "hero/combat/combat_signs.h"
#include "hero/combat/player_combat.h"

namespace emberlore {

namespace {

using Action = HealthController::ActionState;
using Type = Enemy::EnemyType;

// The picture the record names; a record naming none of the portraits (the default enemy's "Nagetier",
// say) shows that of its skin rather than an empty frame.
engine::SpritePtr PortraitOf(const Enemy& enemy) {
    // Cuts off the file extension, so "rat.png" is looked up as "rat" in the enemy folder; a name
    // without a dot is kept whole, since rfind then yields npos.
    const std::string named =
        std::string(item_pictures::kEnemyFolder) + enemy.image.substr(0, enemy.image.rfind('.'));
    if (engine::Pictures().Exists(named)) return engine::Pictures().Get(named);
    const std::string ofSkin =
        std::string(item_pictures::kEnemyFolder) + std::string(CombatSkinName(enemy.Variant()));
    return engine::Pictures().Exists(ofSkin) ? engine::Pictures().Get(ofSkin) : nullptr;
}

double Now() {
    return engine::Time::time();
}

}  // namespace

EnemyCombat::EnemyCombat(KindTable table) : HealthController(kRandomOwner), table_(std::move(table)) {}

EnemyCombat* EnemyCombat::AddEnemyCombat(engine::GameObject& enemyObject, const Enemy& enemyProperties) {
    EnemyCombat* fighter = nullptr;
    switch (enemyProperties.Type()) {
        case Type::human: fighter = enemyObject.AddComponent<EnemyCombatHuman>(); break;
        case Type::humanoid: fighter = enemyObject.AddComponent<EnemyCombatHumanoid>(); break;
        case Type::beast: fighter = enemyObject.AddComponent<EnemyCombatBeast>(); break;
        case Type::undead: fighter = enemyObject.AddComponent<EnemyCombatUndead>(); break;
        case Type::monster: fighter = enemyObject.AddComponent<EnemyCombatMonster>(); break;
        case Type::snake: fighter = enemyObject.AddComponent<EnemyCombatSnake>(); break;
        case Type::armored:
        default: fighter = enemyObject.AddComponent<EnemyCombatArmored>(); break;
    }
    fighter->enemyProperties = enemyProperties;
    return fighter;
}

engine::GameObject* EnemyCombat::FindPart(engine::GameObject* from, std::string_view path) {
    // Below a missing part only that part is named.
    if (!from) return nullptr;
    engine::GameObject* part = from->FindPath(path);
    // emplace reports true only for a path not yet in the set, so repeated lookups of the same
    // missing part stay quiet.
    if (!part && missingParts_.emplace(path).second)
        engine::Log::Warning("The enemy figure " + gameObject().name() + " has no part " + std::string(path) +
                             "; the fight goes on without it");
    return part;
}

void EnemyCombat::SetReferences(const Enemy& properties) {
    enemyProperties = properties;
    // The signs hang from the figure's root, where a fall does not tip them over.
    engine::GameObject* signs = FindPart(&gameObject(), "CombatSigns");
    bloodSign = FindPart(signs, "Blood");
    scratchSign = FindPart(signs, "Scratch");
    blockSign = FindPart(signs, "Block");
    critSign = FindPart(signs, "Crit");
    stunSign = FindPart(signs, "Stun");
    stunImmuneSign = FindPart(signs, "StunImmune");
    staggeringImmuneSign = FindPart(signs, "StaggeringImmune");
    bleedingImmuneSign = FindPart(signs, "BleedingImmune");
    highlightObject = FindPart(signs, "Highlight");
    if (engine::GameObject* highlight = highlightObject.get())
        highlightAnimator = highlight->GetComponent<engine::Animator>();
    xTrailEndPoint = FindPart(&gameObject(), kTrailEndPointPath);
    anim = GetComponent<engine::Animator>();
    combatSound = GetComponent<CombatSound>();
}

// The character is worked out from the record before the life and the animation speed are taken
// from it. The opening taunt leaves state at normal, so no unblockable attack follows from it.
void EnemyCombat::Start() {
    ChangeStateToDefault();
    if (potraitImage) ShowPortrait(*potraitImage, PortraitOf(enemyProperties));
    character = Character(enemyProperties);
    // A stored life other than 0 replaces the one worked out from the record.
    const int enemyLife = prefs::kEnemyLife.Get();
    maxHealth = healthpoints = enemyLife != 0 ? enemyLife : character.life;
    DrainHealth(0);
    if (anim) anim->speed = static_cast<float>(character.tempo);
    SetSkin();
    Initialize();
    // The fight opens with half the usual cooldown: an armoured enemy, with 18 seconds, may
    // prepare its first unblockable attack after 9.
    unblockableCooldown = Now() + 0.5 * GetUnblockableCooldown();
    StartTaunt();
}

void EnemyCombat::SetSkin() {
    // Without a reference scene or a replacer in it, the figure keeps the sprites it has.
    const ReferenceScene* references = ReferenceScene::Instance();
    if (const SkinReplacer* replacer = references ? references->skinReplacer.get() : nullptr)
        replacer->ReplaceSprites(enemyProperties.Variant(), gameObject(), xTrailEndPoint.get());
}

// Covers the warning taunt as well as the strike that follows it, and the healing action of the
// undead.
bool EnemyCombat::IsUninterruptible() const {
    return state == State::prepareUnblockable || state == State::unblockable ||
           GetActionState() == ActionState::healing;
}

void EnemyCombat::InitializeKind() {
    if (combatSound) combatSound->isHuman = table_.humanVoice;
    if (table_.isBeast && anim) anim->SetBool(kIsBeast, true);
}

void EnemyCombat::StartFrom(const ActionList& list) {
    // An empty list starts nothing; the draw and the index below need at least one entry.
    if (list.empty()) return;
    ChangeActionState(list[static_cast<size_t>(random.Next(static_cast<int>(list.size())))]);
}

void EnemyCombat::StartAttackFromLists() {
    // Joining the lists gives every entry the same chance: the armoured enemy picks fast, normal
    // or hard at one in three each, while the beast, whose light attack is listed twice, uses its
    // heavy one in a third of the draws.
    ActionList all = table_.lightAttacks;
    all.insert(all.end(), table_.heavyAttacks.begin(), table_.heavyAttacks.end());
    StartFrom(all);
}

void EnemyCombat::StartKindTaunt() {
    if (table_.tauntSound && combatSound) {
        if (table_.isBeast)
            combatSound->PlayRageSound();
        else
            combatSound->PlayChargeSound();
    }
    ChangeActionState(table_.taunt);
}

void EnemyCombat::WaitFor(double seconds) {
    waitTill = Now() + (random.NextDouble() + 0.5) * seconds;
}

void EnemyCombat::ResetWaiting() {
    if (GetDefaultState() == DefaultState::block) ChangeDefaultStateOnNextSwitch(DefaultState::idle);
    // Clearing both frees ReactionStep, which refuses any state but normal and starts default
    // actions only after the wait.
    waitTill = 0.0;
    state = State::normal;
}

bool EnemyCombat::HasCooldownPassed() const {
    return Now() >= unblockableCooldown;
}

bool EnemyCombat::CanPrepareUnblockable() const {
    return EnemyRestriction == Restriction::noRestriction && HasCooldownPassed();
}

void EnemyCombat::SetHighlight(bool on) {
    if (highlightAnimator) highlightAnimator->SetBool(kHighlightOn, on);
}

// Forgets the hits taken so far, so the growing odds of a block in ChooseAttackOrBlock begin again
// at 0.25. The state passed in decides what an unblockable hero attack does to the block: blocking
// may counter it, keepBlock sits it out. Left alone, the block lasts 1 to 3 seconds.
void EnemyCombat::StartBlocking(State blockState) {
    takenHits = 0;
    ChangeDefaultState(DefaultState::block);
    state = blockState;
    WaitFor(2.0);
}

void EnemyCombat::BerserkStep() {
    ++berserkCounter;
    StartEffectSign(rageSign.get(), std::to_string(berserkCounter));
}

void EnemyCombat::StartPrepareUnblockable() {
    PrepareUnblockable();
}

void EnemyCombat::PrepareUnblockable() {
    // The default actions come here without looking at the cooldown or the restriction, so this
    // check has to stay.
    if (!CanPrepareUnblockable()) return;
    SetHighlight(true);
    state = State::prepareUnblockable;
    // The cooldown runs from the warning, not from the strike, so the time spent on both counts
    // towards it.
    unblockableCooldown = Now() + GetUnblockableCooldown();
    StartTaunt();
}

void EnemyCombat::Update() {
    StateStep();
    // A disabled enemy still works off the state it is in but takes no new decision.
    if (!disabled) ReactionStep();
}

void EnemyCombat::StateStep() {
    const bool unblockableRuns = state == State::prepareUnblockable || state == State::unblockable;
    // Death or a stun breaks off an unblockable attack at either stage and takes the glow away
    // with it. Other states are left as they are and are picked up again after a stun.
    if (IsDead() || IsStunned()) {
        if (unblockableRuns) {
            ResetWaiting();
            SetHighlight(false);
        }
        return;
    }
    // A running wait holds back every state change below. The one exception is a fighter in the
    // state blocking, which may answer the hero's unblockable attack before its block runs out.
    if (waitTill > Now()) {
        const PlayerCombat* hero = playerCombat.get();
        if (state == State::blocking && hero && hero->IsUnblockableAttacking()) CounterHardAttack();
        return;
    }
    // Idle or blocking: no action of its own runs.
    const bool actionEnded = GetActionState() == ActionState::defaultAnim;
    switch (state) {
        // The short delay is over and the block itself begins. As keepBlock it will not be given
        // up for a counter to an unblockable attack.
        case State::waitingForBlock: StartBlocking(State::keepBlock); break;
        case State::blocking:
        case State::keepBlock:
            ChangeDefaultState(DefaultState::idle);
            ResetWaiting();
            break;
        case State::waitingForCounter:
            ChangeDefaultStateOnNextSwitch(DefaultState::idle);
            StartAttack();
            ResetWaiting();
            break;
        // The strike begins only when the warning taunt has played out, and the glow stays on
        // until the strike has ended too, in the next case.
        case State::prepareUnblockable:
            if (actionEnded) {
                state = State::unblockable;
                StartUnblockable();
            }
            break;
        case State::unblockable:
            if (actionEnded) {
                ResetWaiting();
                SetHighlight(false);
            }
            break;
        case State::uncancelableIdle: ResetWaiting(); break;
        case State::waitingForLight:
            StartLightAttack();
            ResetWaiting();
            break;
        case State::waitingForAttack:
            StartAttack();
            ResetWaiting();
            break;
        // Nothing runs out in these states; normal is left to ReactionStep.
        case State::normal:
        case State::keepWaitingForBlock: break;
    }
}

void EnemyCombat::ReactionStep() {
    // A resting enemy is still in the state normal: its wait holds back just the last rule below,
    // so it can answer an attack or prepare one of its own. States such as uncancelableIdle close
    // the whole step.
    if (!(IsIdle() || IsBlocking()) || state != State::normal) return;
    const PlayerCombat* hero = playerCombat.get();
    // The roll is drawn only while a preparation may follow, so that its odds stay out of the other rules.
    if (CanPrepareUnblockable() && RollForProc(kUnblockableChance)) {
        PrepareUnblockable();
    } else if (hero && hero->IsAttacking() && MayBlock()) {
        ChooseAttackOrBlock();
    } else if (hero && hero->IsBlocking() && hero->BlockingTime > kLongBlockSeconds &&
               CanPrepareUnblockable()) {
        PrepareUnblockable();
    } else if (waitTill <= Now()) {
        StartDefaultAction();
    }
}

void EnemyCombat::ChooseAttackOrBlock() {
    const PlayerCombat* hero = playerCombat.get();
    const bool heroHard = hero && hero->GetActionState() == ActionState::hardAnim;
    // One roll decides everything. Against a hard attack the limit for blocking is 0.4; otherwise
    // it starts at 0.25 and gains 0.05 with each hit taken. After two hits it is 0.35, so a roll
    // of 0.3 blocks, 0.6 strikes back and 0.9 stands still.
    const double u = random.NextDouble();
    const double blockThreshold = heroHard ? 0.4 : 0.25 + 0.05 * takenHits;
    if (u <= blockThreshold) {
        // From the fourth hit on the block comes up at once. Before that, StateStep raises it
        // after a delay of 0.05 to 0.15 seconds.
        if (takenHits >= kKeptBlockAfterHits) {
            StartBlocking(State::keepBlock);
        } else {
            state = State::waitingForBlock;
            WaitFor(0.1);
        }
    } else if (u <= kStandStillAbove) {
        // A hard attack is answered at once, any other after 0.1 to 0.3 seconds, when StateStep
        // starts the light attack.
        if (heroHard) {
            StartLightAttack();
        } else {
            state = State::waitingForLight;
            WaitFor(0.2);
        }
    } else {
        // This state shuts out ReactionStep for 0.6 to 1.8 seconds, during which the enemy starts
        // no answer of its own.
        state = State::uncancelableIdle;
        WaitFor(1.2);
        ChangeDefaultState(DefaultState::idle);
    }
}

void EnemyCombat::StartDefaultByRanges() {
    const int n = random.Next(0, 100);
    DefaultAction action = DefaultAction::rest;
    // The first range that reaches the roll wins, so a table must list its limits in rising order.
    // For the armoured enemy a roll of 39 attacks, 40 rests and 75 tries an unblockable attack. A
    // roll beyond the last limit would rest.
    for (const DefaultRange& range : table_.defaults) {
        if (n <= range.upTo) {
            action = range.action;
            break;
        }
    }
    switch (action) {
        case DefaultAction::preAttack:
            // Only the delay starts here, 0.15 to 0.45 seconds; StateStep launches the attack when
            // it is over.
            state = State::waitingForAttack;
            WaitFor(0.3);
            break;
        case DefaultAction::rest:
            ChangeDefaultState(DefaultState::idle);
            WaitFor(2.0);
            break;
        case DefaultAction::block:
            // A refused block, like a special or an unblockable attack still on cooldown, sets
            // neither state nor wait, so the next free frame rolls again.
            if (MayBlock()) StartBlocking(State::blocking);
            break;
        case DefaultAction::special: StartSpecial(); break;
        case DefaultAction::unblockable: PrepareUnblockable(); break;
    }
}

void EnemyCombat::CounterHardAttack() {
    // Both outcomes move the state off blocking, so this is rolled once per block and not on every
    // frame of the hero's attack. Half the time the enemy stays behind its block, otherwise it
    // strikes back.
    if (random.NextDouble() <= 0.5) {
        state = State::keepBlock;
    } else {
        StartLightAttack();
        ResetWaiting();
    }
}

// Receives the clips' messages by name. Only DealDamage uses the argument, as the attack type;
// other names are ignored.
void EnemyCombat::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "DealDamage")
        DealDamage(argument);
    else if (method == "CancelAttack")
        CancelAttack();
    else if (method == "ApplySpecial")
        ApplySpecial();
}

void EnemyCombat::DealDamage(std::string_view type) {
    // Reset ahead of the checks, so even a swing that cannot land clears the count.
    takenHits = 0;
    PlayerCombat* hero = playerCombat.get();
    if (IsDead() || IsStunned() || !hero) return;
    lastAttack = std::string(type);
    const double attack = character.attack;
    Hit hit{.damage = attack, .isBleedingStacking = true};
    hit.crit = random.NextDouble() < character.GetTotalCritChance(character.attack);
    // A type that no branch names strikes for the plain attack value. A human with attack 10 deals
    // 17.5 with a hard hit, which also ignores the block, is always critical and, through the
    // bonus further down, adds 10 bleeding.
    if (type == "hard" || type == "beastHard") {
        hit.damage = 1.75 * attack;
        if (table_.kind == Type::humanoid) hit.stunDuration = 2.0;
        if (table_.kind == Type::human) hit.ignoringBlock = hit.crit = true;
    } else if (type == "fast") {
        if (table_.kind == Type::human) hit.bleedingDamage = attack;
    } else if (type == "fire") {
        hit.damage = 2.5 * attack;
        hit.ignoringBlock = true;
    } else if (type == "power" || type == "finisher") {
        hit.damage = 2.0 * attack;
        hit.stunDuration = 2.0;
        hit.ignoringBlock = true;
    } else if (type == "slime") {
        hit.damage = 0.0;
        hit.bleedingDamage = 2.5 * attack;
        hit.ignoringBlock = true;
    } else if (type == "beastJump") {
        hit.bleedingDamage = 1.5 * attack;
        hit.ignoringBlock = table_.kind == Type::beast;
    }
    // The kind's bleeding is added to what the type has set, so it has to follow the branches: the
    // jump of a beast with attack 10 causes 15 + 5 = 20.
    if (table_.kind == Type::beast) hit.bleedingDamage += character.attack / 2;
    if (table_.kind == Type::human && hit.crit) hit.bleedingDamage += attack;
    if (isCountering) hit.damage *= 1.3;
    if (isRaging) hit.damage *= 1.2;
    // A monster with attack 10 and two berserk steps deals 25 times 1.3 = 32.5 with its fire,
    // before the damage is randomised.
    if (berserkCounter > 0) hit.damage *= 1.0 + 0.15 * berserkCounter;
    // Has to come after the bonuses, which would otherwise bring bleeding back. The hit is still
    // sent, so the hero's reaction is answered as usual.
    if (disabled) hit.damage = hit.stunDuration = hit.bleedingDamage = 0.0;
    hit.damage = GetRandomizedDamage(hit.damage);
    AnswerHit(SendHit(*hero, hit));
}

// Turns the hero's reaction into the enemy's own: a block makes the attacker recoil, with a
// heavier animation for a hard block, and the undead heals on any other reaction.
void EnemyCombat::AnswerHit(AttackReaction reaction) {
    if (reaction == AttackReaction::hardBlocked) {
        if (combatSound) combatSound->PlayDamageSound();
        ChangeActionState(ActionState::hardDamageAnim);
    } else if (reaction == AttackReaction::blocked) {
        ChangeActionState(ActionState::damageAnim);
    } else if (table_.kind == Type::undead) {
        Heal(3.0);
    }
}

// Reduces the hit by kind and block, strips the effects the kind is immune to, and only then
// applies it. A hit of 100 on a blocking armoured enemy becomes 85, then 28.3, and 28 is applied
// after truncation; during a counter it would be 70, then 23. Blocked hits count towards takenHits
// too.
HealthController::AttackReaction EnemyCombat::ReceiveDamage(double damage, double stunDuration,
                                                            bool isBleedingStacking, double bleedingDamage,
                                                            bool ignoringBlock, bool crit, bool staggering) {
    ++takenHits;
    if (IsDead()) return AttackReaction::dead;
    if (table_.kind == Type::armored || table_.kind == Type::undead)
        damage *= isCountering ? 0.7 : 0.85;
    else if (table_.kind == Type::monster)
        damage *= 0.85;

    // Settled once, so that the later steps judge the hit by the guard that met it, even if
    // applying it changes the fighter's state.
    const bool blocked = IsBlocking() && !ignoringBlock;
    AttackReaction reaction = AttackReaction::hit;
    if (blocked) {
        damage /= 3.0;
        reaction = table_.kind == Type::armored || table_.kind == Type::undead ? AttackReaction::hardBlocked
                                                                               : AttackReaction::blocked;
        ShowSign(blockSign.get(), static_cast<int>(damage));
        if (combatSound) combatSound->PlayBlockSound();
    }
    // The bonus goes to hits that land during a stagger. The hit that causes one does not get it,
    // since its own stagger is passed on further down.
    if (GetActionState() == ActionState::staggeringAnim) damage *= 1.5;

    // The sign appears only when the hit really carried the effect, so an ordinary hit on an
    // immune enemy shows none.
    const auto dropStun = [&] {
        if (stunDuration <= 0.0) return;
        stunDuration = 0.0;
        ShowImmuneSign(stunImmuneSign.get());
    };
    const auto dropStagger = [&] {
        if (!staggering) return;
        staggering = false;
        ShowImmuneSign(staggeringImmuneSign.get());
    };
    switch (table_.kind) {
        case Type::armored:
            dropStagger();
            // Comes after the isCountering check above, so starting a counter cannot lessen the
            // hit that set it off.
            if (blocked) StartCounter(3.0);
            break;
        case Type::human: damage *= 1.1; break;
        case Type::humanoid: dropStun(); break;
        case Type::beast:
            if (RollForProc(0.05)) StartRage(7.0);
            break;
        case Type::undead:
            if (bleedingDamage > 0.0) {
                bleedingDamage = 0.0;
                ShowImmuneSign(bleedingImmuneSign.get());
            }
            break;
        case Type::monster:
            dropStun();
            dropStagger();
            break;
        case Type::snake: break;
    }
    ApplyDamage(static_cast<int>(damage), stunDuration, isBleedingStacking, bleedingDamage, blocked, crit,
                staggering);
    ReactToIncomingHit(blocked);
    return reaction;
}

void EnemyCombat::ReactToIncomingHit(bool blockedHit) {
    // Hits do not disturb an unblockable attack: its state and any wait are left alone.
    if (state == State::prepareUnblockable || state == State::unblockable) return;
    if (blockedHit && IsBlocking()) {
        // Four in five blocked hits lead to a counterattack after 0.125 to 0.375 seconds;
        // otherwise the block simply runs on.
        if (random.NextDouble() <= 0.8) {
            state = State::waitingForCounter;
            WaitFor(0.25);
        }
    } else {
        // Must come first, because it overwrites the state and the wait set below. The quarter
        // second is exact, unlike the randomised times of WaitFor.
        ResetWaiting();
        state = State::uncancelableIdle;
        waitTill = Now() + 0.25;
    }
}

// --- the kinds ---

using DA = EnemyCombat::DefaultAction;

// The entries are positional: light, heavy and unblockable attacks, taunt, then the flags for
// taunt sound, beast and human voice, then the ranges. Out of 100 default rolls 40 attack, 30
// rest, 10 try an unblockable attack and 20 block.
EnemyCombatArmored::EnemyCombatArmored()
    : TabledEnemyCombat({Type::armored,
                         {Action::fastAnim, Action::normalAnim},
                         {Action::hardAnim},
                         {Action::powerAnim},
                         Action::tauntAnim,
                         true,
                         false,
                         true,
                         {{39, DA::preAttack}, {69, DA::rest}, {79, DA::unblockable}, {99, DA::block}}}) {}

// The hard attack serves as the unblockable one, so the heavy list is empty and ordinary attacks
// are fast or normal. No default range prepares the unblockable attack; among the enemy's own
// decisions only the rules in ReactionStep do.
EnemyCombatHuman::EnemyCombatHuman()
    : TabledEnemyCombat({Type::human,
                         {Action::fastAnim, Action::normalAnim},
                         {},
                         {Action::hardAnim},
                         Action::tauntAnim,
                         true,
                         false,
                         true,
                         {{59, DA::preAttack}, {84, DA::rest}, {99, DA::block}}}) {}

// Out of 100 default rolls 40 attack, 25 rest, 15 block and 20 try an unblockable attack.
// StartKindTaunt plays no sound for this kind.
EnemyCombatHumanoid::EnemyCombatHumanoid()
    : TabledEnemyCombat({Type::humanoid,
                         {Action::fastAnim, Action::normalAnim},
                         {Action::hardAnim},
                         {Action::finisherAnim},
                         Action::tauntAnim,
                         false,
                         false,
                         false,
                         {{39, DA::preAttack}, {64, DA::rest}, {79, DA::block}, {99, DA::unblockable}}}) {}

// Half of the default rolls attack, 20 in 100 rest, 10 block and 20 try an unblockable attack. The
// beast flag selects the rage sound and is also handed to the animator.
EnemyCombatBeast::EnemyCombatBeast()
    : TabledEnemyCombat({Type::beast,
                         {Action::beastLight, Action::beastLight},
                         {Action::beastHeavy},
                         {Action::beastJump},
                         Action::beastTaunt,
                         true,
                         true,
                         false,
                         {{49, DA::preAttack}, {69, DA::rest}, {79, DA::block}, {99, DA::unblockable}}}) {}

// In 15 of 100 default rolls, 65 to 79, the undead tries its healing special, which StartSpecial
// may still refuse.
EnemyCombatUndead::EnemyCombatUndead()
    : TabledEnemyCombat({Type::undead,
                         {Action::fastAnim, Action::normalAnim},
                         {Action::hardAnim},
                         {Action::slime},
                         Action::tauntAnim,
                         false,
                         false,
                         false,
                         {{29, DA::preAttack},
                          {49, DA::rest},
                          {64, DA::block},
                          {79, DA::special},
                          {99, DA::unblockable}}}) {}

void EnemyCombatUndead::StartSpecial() {
    // Healing needs both a finished cooldown and less than 70 % health. A refusal leaves the
    // cooldown untouched, so healing can start as soon as a later roll finds the health low
    // enough.
    if (Now() < specialReady || GetRelativeHealth() >= kHealBelow) return;
    specialReady = Now() + specialCooldown;
    ChangeActionState(ActionState::healing);
}

void EnemyCombatUndead::ApplySpecial() {
    if (IsDead()) return;
    // Each message heals one step, 5, then 10, then 20. The index wraps back to 0 after the third,
    // which keeps it within the array.
    Heal(kHealPercents[static_cast<size_t>(specialTicks)]);
    specialTicks = (specialTicks + 1) % static_cast<int>(kHealPercents.size());
}

// The unblockable attack has the largest share of the default rolls, 35 in 100, though its
// cooldown still limits it; 15 go to the berserk special.
EnemyCombatMonster::EnemyCombatMonster()
    : TabledEnemyCombat({Type::monster,
                         {Action::beastLight, Action::beastLight},
                         {Action::beastHeavy},
                         {Action::fire},
                         Action::beastTaunt,
                         true,
                         true,
                         false,
                         {{19, DA::preAttack},
                          {34, DA::rest},
                          {49, DA::block},
                          {64, DA::special},
                          {99, DA::unblockable}}}) {}

void EnemyCombatMonster::StartSpecial() {
    if (Now() < specialReady) return;
    specialReady = Now() + specialCooldown;
    if (combatSound) combatSound->PlayRageSound();
    StartTaunt();
    // This step counts from the start of the taunt, without waiting for a message from a clip;
    // ApplySpecial adds further ones.
    BerserkStep();
}

// Half of the default rolls try an unblockable attack, drawn evenly from slime and power. No range
// blocks, yet the snake can still block the hero's attack through ChooseAttackOrBlock.
EnemyCombatSnake::EnemyCombatSnake()
    : TabledEnemyCombat({Type::snake,
                         {Action::beastJump},
                         {Action::beastHeavy},
                         {Action::slime, Action::powerAnim},
                         Action::beastTaunt,
                         true,
                         true,
                         false,
                         {{24, DA::preAttack}, {74, DA::unblockable}, {99, DA::rest}}}) {}

}  // namespace emberlore
