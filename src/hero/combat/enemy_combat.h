#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "hero/combat/health_controller.h"
#include "shared/enemy.h"

namespace engine {
class Animator;
}

namespace emberlore {

class PlayerCombat;

// The enemy's fighter: every frame it decides by itself whether to wait, block, answer the hero's attack,
// counter, prepare an unblockable attack (the glow behind it warns the hero) or use its kind's special. Its
// clips call back into it with DealDamage at the hit frame. Seven kinds shape it by their attack lists,
// their ranges of default actions, their armour and immunities.
class EnemyCombat : public HealthController {
public:
    // What the fighter may decide by itself; the combat tutorial narrows it per lesson.
    enum class Restriction { noRestriction = 0, attackAndBlock = 1, onlyAttack = 2, allRestricted = 3 };
    enum class State {
        normal = 0,
        waitingForBlock = 1,
        keepWaitingForBlock = 2,
        blocking = 3,
        waitingForCounter = 4,
        keepBlock = 5,
        prepareUnblockable = 6,
        unblockable = 7,
        uncancelableIdle = 8,
        waitingForLight = 9,
        waitingForAttack = 10,
    };
    // What a default action may do; a kind deals out the rolls 0..99 among them.
    enum class DefaultAction { preAttack, rest, block, special, unblockable };
    struct DefaultRange {
        int upTo;  // the last roll of the range
        DefaultAction action;
    };
    using ActionList = std::vector<ActionState>;
    // What a kind is made of: its lists and its constants.
    struct KindTable {
        Enemy::EnemyType kind;
        ActionList lightAttacks;
        ActionList heavyAttacks;
        ActionList unblockableAttacks;
        ActionState taunt;
        bool tauntSound;  // the charge sound for human fighters, the rage sound for beasts
        bool isBeast;
        bool humanVoice;
        std::vector<DefaultRange> defaults;
    };

    static constexpr std::string_view kRandomOwner = "enemy";
    static constexpr std::string_view kHighlightOn = "isHighlightOn";
    static constexpr std::string_view kIsBeast = "isBeast";
    static constexpr double kUnblockableChance = 0.3;
    static constexpr double kLongBlockSeconds = 2.0;
    static constexpr double kStandStillAbove = 0.85;  // an answer rolled above it stands still
    static constexpr int kKeptBlockAfterHits = 4;

    // Adds the fighter of the record's kind to the figure; a kind the game does not know fights armoured.
    static EnemyCombat* AddEnemyCombat(engine::GameObject& enemyObject, const Enemy& enemyProperties);
    // Keeps the record and finds the figure's signs, glow, weapon trail, animator and sound. A part the
    // figure lacks is logged and left out of the fight.
    void SetReferences(const Enemy& properties);

    void SetSkin() override;
    bool IsUnblockableAttacking() const override { return state == State::unblockable; }
    bool IsUninterruptible() const override;
    AttackReaction ReceiveDamage(double damage, double stunDuration, bool isBleedingStacking,
                                 double bleedingDamage, bool ignoringBlock, bool crit,
                                 bool staggering) override;

    // In the order of the kinds' overrides.
    virtual void Initialize() = 0;
    virtual void StartLightAttack() = 0;
    virtual void StartAttack() = 0;
    virtual void StartUnblockable() = 0;
    virtual void StartDefaultAction() = 0;
    virtual void StartTaunt() = 0;
    virtual double GetUnblockableCooldown() const { return 14.0; }

    // The animation events of the attack clips.
    void DealDamage(std::string_view type);
    void CancelAttack() {}

    // The combat tutorial forces an unblockable attack with these.
    void ResetUnblockableCooldown() { unblockableCooldown = 0.0; }
    // Ends any wait and waiting state; a block lasts to the next switch.
    void ResetWaiting();
    void StartPrepareUnblockable();
    engine::Vec2 GetScale() const { return EnemyScale::GetScale(enemyProperties); }

    // One frame's decisions, as Update runs them: the state step always, the reaction step unless disabled.
    void StateStep();
    void ReactionStep();
    // The answer to a hero attack: block, strike back or stand still.
    void ChooseAttackOrBlock();
    void CounterHardAttack();
    void SetHighlight(bool on);

    Enemy enemyProperties;
    engine::WeakRef<PlayerCombat> playerCombat;
    double unblockableCooldown = 0.0;  // game time from which the next may be prepared
    double waitTill = 0.0;             // game time; 0 when no wait runs
    State state = State::normal;
    Restriction EnemyRestriction = Restriction::noRestriction;
    engine::WeakRef<engine::GameObject> highlightObject;
    engine::WeakRef<engine::Animator> highlightAnimator;
    engine::WeakRef<engine::GameObject> stunImmuneSign;
    engine::WeakRef<engine::GameObject> bleedingImmuneSign;
    engine::WeakRef<engine::GameObject> staggeringImmuneSign;
    int berserkCounter = 0;  // never lowered within a fight
    int takenHits = 0;       // since the fighter last dealt damage or started to block

    Enemy::EnemyType Kind() const { return table_.kind; }
    const KindTable& Table() const { return table_; }

protected:
    explicit EnemyCombat(KindTable table);

    // The shared forms of the kinds' overrides.
    void InitializeKind();
    void StartLightFromList() { StartFrom(table_.lightAttacks); }
    void StartAttackFromLists();
    void StartUnblockableFromList() { StartFrom(table_.unblockableAttacks); }
    void StartDefaultByRanges();
    void StartKindTaunt();
    // Kinds without a special do nothing.
    virtual void StartSpecial() {}

    // r × seconds: between half and one and a half times as long, from the fighter's own rolls.
    void WaitFor(double seconds);
    bool HasCooldownPassed() const;
    bool CanPrepareUnblockable() const;
    bool MayBlock() const { return EnemyRestriction <= Restriction::attackAndBlock; }
    void StartFrom(const ActionList& list);
    void StartBlocking(State blockState);
    void BerserkStep();

    KindTable table_;

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void PrepareUnblockable();
    void AnswerHit(AttackReaction reaction);
    void ReactToIncomingHit(bool blockedHit);
    // The figure's part at this path, logged once when it is missing.
    engine::GameObject* FindPart(engine::GameObject* from, std::string_view path);

    std::set<std::string, std::less<>> missingParts_;
};

// Every kind decides from its table alike: the attack drawn from its lists, the default action from its
// ranges, its taunt and its voice.
class TabledEnemyCombat : public EnemyCombat {
public:
    void Initialize() override { InitializeKind(); }
    void StartLightAttack() override { StartLightFromList(); }
    // The light list followed by the heavy one; a kind without a heavy list draws from its light list alone.
    void StartAttack() override { StartAttackFromLists(); }
    void StartUnblockable() override { StartUnblockableFromList(); }
    void StartDefaultAction() override { StartDefaultByRanges(); }
    void StartTaunt() override { StartKindTaunt(); }

protected:
    using EnemyCombat::EnemyCombat;
};

class EnemyCombatArmored final : public TabledEnemyCombat {
public:
    EnemyCombatArmored();
    double GetUnblockableCooldown() const override { return 18.0; }
};

class EnemyCombatHuman final : public TabledEnemyCombat {
public:
    EnemyCombatHuman();
    double GetUnblockableCooldown() const override { return 25.0; }
};

class EnemyCombatHumanoid final : public TabledEnemyCombat {
public:
    EnemyCombatHumanoid();
};

class EnemyCombatBeast final : public TabledEnemyCombat {
public:
    EnemyCombatBeast();
};

// Heals itself in three growing steps while its life is low, and a little with every hit that lands.
class EnemyCombatUndead final : public TabledEnemyCombat {
public:
    static constexpr double kHealBelow = 0.7;
    static constexpr std::array<double, 3> kHealPercents = {5.0, 10.0, 20.0};

    EnemyCombatUndead();
    // One step of the healing clip.
    void ApplySpecial() override;

    double specialCooldown = 15.0;
    double specialReady = 0.0;
    int specialTicks = 0;  // the next healing step, 0..2

protected:
    void StartSpecial() override;
};

// Grows berserk: each step strikes 15 % harder for the rest of the fight.
class EnemyCombatMonster final : public TabledEnemyCombat {
public:
    EnemyCombatMonster();
    double GetUnblockableCooldown() const override { return 10.0; }
    // Sent by the fire clip.
    void ApplySpecial() override { BerserkStep(); }

    double specialCooldown = 10.0;
    double specialReady = 0.0;

protected:
    void StartSpecial() override;
};

class EnemyCombatSnake final : public TabledEnemyCombat {
public:
    EnemyCombatSnake();
    double GetUnblockableCooldown() const override { return 7.0; }
};

}  // namespace emberlore
