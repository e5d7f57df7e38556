#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "hero/character.h"
#include "hero/combat/combat_scene_link.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace emberlore {

class CombatSound;
class CombatTutorialManager;

// The ground both fighters of a duel stand on: life and its bar, the animation states, incoming damage with
// its stun, stagger and bleeding, the timed effects and the signs above the figure. Its animator lives on
// the same object and follows the contract of content/Animators/CombatHero.json.
class HealthController : public engine::Component {
public:
    enum class DefaultState { idle = 0, block = 1, stunned = 2, dead = 3 };
    enum class ActionState {
        defaultAnim = 0,
        blockAnim = 1,
        treacherousAnim = 2,
        dodgeAnim = 3,
        strongAnim = 4,
        fastAnim = 5,
        boltAnim = 6,
        whirlAnim = 7,
        chargeAnim = 8,
        powerAnim = 9,
        hardAnim = 10,
        dieAnim = 11,
        damageAnim = 12,
        finisherAnim = 13,
        pommelAnim = 14,
        normalAnim = 15,
        tauntAnim = 16,
        drinkAnim = 17,
        staggeringAnim = 18,
        hardDamageAnim = 19,
        beastLight = 20,
        beastHeavy = 21,
        beastJump = 22,
        beastTaunt = 23,
        slime = 24,
        fire = 25,
        healing = 26,
    };
    enum class AttackReaction { hit = 0, blocked = 1, hardBlocked = 2, dead = 3, dodged = 4 };

    // The animator's parameters.
    static constexpr std::string_view kDefaultState = "defaultState";
    static constexpr std::string_view kActionState = "actionState";
    static constexpr std::string_view kChangeDefaultState = "changeDefaultState";
    static constexpr std::string_view kChangeActionState = "changeActionState";
    static constexpr std::string_view kIsStartComplete = "isStartComplete";

    static constexpr int kBleedingTicks = 5;
    static constexpr double kBleedingInterval = 2.0;
    static constexpr double kSignSeconds = 0.5;
    static constexpr double kImmuneSignSeconds = 0.7;

    // One hit as the attacker sent it, and how the defender took it.
    struct Hit {
        double damage = 0.0;
        double stunDuration = 0.0;
        bool isBleedingStacking = false;
        double bleedingDamage = 0.0;
        bool ignoringBlock = false;
        bool crit = false;
        bool staggering = false;
    };
    // Raised after every hit sent through SendHit: attacker, defender, the hit, the reaction.
    static engine::Signal<HealthController&, HealthController&, const Hit&, AttackReaction>& HitSent();

    // The states of the fighters' animators name these: CombatStartState, CombatActionState and
    // CombatDefaultState. A fighter registers them when it wakes.
    static void RegisterStateBehaviours();

    // Rolls draw from the source of this owner ("hero", "enemy").
    explicit HealthController(std::string_view randomOwner);

    // In the order of the fighters' overrides.
    virtual void ChangeStateToDefault();
    virtual void SetSkin() = 0;
    virtual bool IsUnblockableAttacking() const = 0;
    virtual bool IsUninterruptible() const = 0;
    // True when the fighter is at 0.
    virtual bool DrainHealth(int damage);
    virtual void Heal(double percent);
    virtual void ApplySpecial() {}
    virtual AttackReaction ReceiveDamage(double damage, double stunDuration, bool isBleedingStacking,
                                         double bleedingDamage, bool ignoringBlock, bool crit,
                                         bool staggering) = 0;
    virtual bool IsEnemyRestricted() const { return false; }

    // How a fighter strikes its opponent: the defender's ReceiveDamage, reported to HitSent.
    AttackReaction SendHit(HealthController& defender, const Hit& hit);

    ActionState GetActionState() const;
    DefaultState GetDefaultState() const;
    bool IsIdle() const;
    bool IsBlocking() const;
    bool IsAttacking() const;
    bool IsDodging() const;
    bool IsHardDamage() const { return GetActionState() == ActionState::hardDamageAnim; }
    bool IsStaggering() const { return GetActionState() == ActionState::staggeringAnim; }
    bool IsStunned() const { return GetDefaultState() == DefaultState::stunned; }
    bool IsDead() const { return GetDefaultState() == DefaultState::dead; }
    bool IsDisabled() const { return IsDead() || IsStunned() || disabled; }
    bool IsBleeding() const { return !bleedingStacks.empty(); }
    double GetRelativeHealth() const;
    bool RollForProc(double probability);
    double GetRandomizedDamage(double damage);

    void ChangeDefaultState(DefaultState newState);
    void ChangeDefaultStateOnNextSwitch(DefaultState newState);
    void ChangeActionState(ActionState newState);

    void ApplyDamage(int damage, double stunDuration, bool isBleedingStacking, double bleedingDamage,
                     bool isBlocking, bool crit, bool staggering);
    void Die();
    void StartStun(double duration);
    void EndStun();
    void StartCounter(double duration);
    void EndCounter();
    void StartRage(double duration);
    void EndRage();
    void StartBleeding(double bleedingDamage, bool isStacking);
    void ApplyBleeding();
    // All ticks still to come, taken off at once.
    int ConvertBleedingToDamage();
    void StopBleeding();
    void StopAllEffects();

    // number -1 shows no number.
    void ShowSign(engine::GameObject* sign, int number);
    void ShowImmuneSign(engine::GameObject* sign);
    void ShowDamageSign(bool crit, int damage);
    void ShowStunSign(double duration);
    void StartEffectSign(engine::GameObject* sign, std::string_view text = {});
    void StopEffectSign(engine::GameObject* sign);

    engine::WeakRef<CombatSound> combatSound;
    int maxHealth = 0;
    int healthpoints = 0;
    bool disabled = false;
    std::string lastAttack;
    bool isCountering = false;
    // The combat view outlives its fighters.
    CombatSceneLink* combatManager = nullptr;
    CombatTutorialManager* combatTutorialManager = nullptr;
    engine::WeakRef<engine::ui::Image> lifebar;
    engine::WeakRef<engine::ui::Image> potraitImage;
    engine::WeakRef<engine::Animator> anim;
    bool isRaging = false;
    // Each stack is one bleeding; each number one tick of damage, the next at the front.
    std::vector<std::deque<int>> bleedingStacks;
    engine::Random random;
    Character character = Character::Blank();

    engine::WeakRef<engine::GameObject> openSign;
    engine::WeakRef<engine::GameObject> openImmuneSign;
    engine::WeakRef<engine::GameObject> bloodSign;
    engine::WeakRef<engine::GameObject> critSign;
    engine::WeakRef<engine::GameObject> missSign;
    engine::WeakRef<engine::GameObject> blockSign;
    engine::WeakRef<engine::GameObject> parryBlockSign;
    engine::WeakRef<engine::GameObject> stunSign;
    engine::WeakRef<engine::GameObject> scratchSign;
    engine::WeakRef<engine::GameObject> parrySign;
    engine::WeakRef<engine::GameObject> bleedingSign;
    engine::WeakRef<engine::GameObject> rageSign;
    engine::WeakRef<engine::GameObject> xTrailEndPoint;

protected:
    void Awake() override;
    void UpdateLifebar();

private:
    int NextBleedingTick() const;
    void SetBleedingEffect();
    void HideOpenSign();
    void HideOpenImmuneSign();
};

}  // namespace emberlore
