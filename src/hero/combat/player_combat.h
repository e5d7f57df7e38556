#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "hero/combat/combat_touch.h"
#include "hero/combat/health_controller.h"
#include "hero/combat/potions.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class Animator;
}

namespace emberlore {

class CharController;
class CombatManager;
class Counter;
class Enemy;
class EnemyCombat;

// The hero's fighter: the attack finger strikes (taps chain light blows, a hold strikes hard, swipes make the
// special moves), the block finger blocks, parries as it lands and dodges with a swipe to the left, and
// carries him to his potions. Hits fill three power bars that the power moves spend; the lessons he has
// learned and the talents he has skilled decide which moves he knows.
class PlayerCombat final : public HealthController {
public:
    static constexpr float maxPower = 99.0f;
    static constexpr float onePowerBar = 33.0f;
    static constexpr double kHealthLow = 0.25;
    static constexpr double kHoldSeconds = 0.25;
    static constexpr double kSynchronousBlockSeconds = 0.15;
    static constexpr double kBerserkSeconds = 10.0;

    // A move was made as it should be: the combat tutorial listens.
    static engine::Signal<PlayerCombat&, TutorialCombatPhase>& CombatMoveSuccess();

    PlayerCombat();
    ~PlayerCombat() override;

    void SetSkin() override;
    bool IsUnblockableAttacking() const override;
    bool IsUninterruptible() const override;
    bool DrainHealth(int damage) override;
    void Heal(double percent) override;
    AttackReaction ReceiveDamage(double damage, double stunDuration, bool isBleedingStacking,
                                 double bleedingDamage, bool ignoringBlock, bool crit,
                                 bool staggering) override;
    bool IsEnemyRestricted() const override;

    void SetStartValues();
    void SetImage();
    bool IsNotMovable() const;
    bool IsSkillLearned(TutorialCombatPhase phase) const;
    bool IsTalentSkilled(std::string_view name) const;
    // An empty name needs no talent. False when the move cannot start.
    bool StartAttack(std::string_view attackName, bool isPowerNeeded, ActionState newState);

    void AddPower(float amount);
    // Down to whole bars.
    void DrainPowerBar();
    void DrainAllPower();
    bool HasMaxPower() const { return power >= maxPower; }
    void UpdatePowerBar();

    // The animation event at the hit frame of an attack.
    void DealDamage(std::string_view type);
    // The animation event where a light attack may chain on.
    void CancelAttack();
    void CancelAttackIfChain();
    void SendSuccessfulMove(TutorialCombatPhase phase);
    // A parry: the block finger landed just before the hit.
    bool IsSynchronousBlock() const;

    // The loot of a won fight against this enemy; true when a reward panel opened.
    bool GetLoot(const Enemy* enemy);

    void InitPotions();
    void CheckPotionHolder();
    void OnPotionClick(PotionHolder::PotionKind clickedPotion);
    void DrinkPot(std::string_view talent, bool used, const std::function<void()>& effect);
    int AvailableHealPots() const;
    // The tutorial's and the practice's own healing potions, instead of the player's stock.
    bool IsLessonPotions() const;
    void SetPotionHolderStatus();
    void StartBeserk(double duration);
    void StopBeserk();
    void ResetPotUsage(bool used);
    bool HasSomePotUsed() const { return usedPowerPot || usedBerserkPot; }

    std::array<engine::WeakRef<engine::ui::Image>, 3> energyBar;
    engine::WeakRef<engine::Animator> playerStatusAnimator;  // "powerBarFull", "healthLow", "isBerserk"
    // A bar's picture while it fills, and once it is full.
    engine::SpritePtr energyBarSprite;
    engine::SpritePtr energyBarHighlightSprite;
    // The bleeding sign's picture: poison against the undead and snakes, blood otherwise.
    engine::SpritePtr poisonSprite;
    engine::SpritePtr bleedingSprite;
    engine::WeakRef<PotionBar> potionBar;
    engine::WeakRef<Pot> potRef;
    engine::WeakRef<PotionHolder> potionHolder;
    engine::WeakRef<EnemyCombat> enemyCombat;
    engine::WeakRef<engine::GameObject> tooFastLabel;
    engine::WeakRef<Counter> playerCounter;

    double BlockingTime = 0.0;
    float power = 0.0f;
    float powerOverflow = 0.0f;
    bool clickedAgain = false;
    bool canceled = false;
    bool clicked = false;
    bool usedBerserkPot = false;
    bool usedPowerPot = false;
    // The combat view, as the loot and the too-fast warning need it.
    CombatManager* combatView = nullptr;
    CharController* charController = nullptr;
    bool isBeserk = false;
    std::unique_ptr<CombatTouchController> touchController;

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void CheckBlock();
    void CheckRightClick();
    void CheckLeftClick();
    // The release of a tap: the next chain blow, a pommel or sailto strike, a light attack, a charge or too
    // fast.
    void ReleaseAttackTouch();
    void StartHeavy(std::string_view attackName, bool isPowerNeeded, ActionState newState);
    void SetStatus(std::string_view name, bool value);
};

}  // namespace emberlore
