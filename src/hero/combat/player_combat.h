#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "hero/combat/combat_touch.h"
#include "hero/combat/health_controller.h"

namespace engine {
class Animator;
}

namespace emberlore {

class CharController;
class CombatManager;
class Counter;
class Enemy;
class EnemyCombat;

// The hero's fighter. So far it knows the light attack and the block: a tap on the right half strikes, a
// finger held on the left half blocks; the other moves, the power moves and the potions come with their own
// rules.
class PlayerCombat final : public HealthController {
public:
    static constexpr float maxPower = 99.0f;
    static constexpr float onePowerBar = 33.0f;
    static constexpr double kHealthLow = 0.25;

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

    void SetStartValues();
    void SetImage();
    bool IsNotMovable() const;
    void AddPower(float amount);
    void DrainPowerBar();
    void UpdatePowerBar();
    // The animation event at the hit frame of an attack.
    void DealDamage(std::string_view type);

    // The loot of a won fight against this enemy; true when a reward panel opened.
    bool GetLoot(const Enemy* enemy);

    std::array<engine::WeakRef<engine::ui::Image>, 3> energyBar;
    // A bar's picture while it fills, and once it is full.
    engine::SpritePtr energyBarSprite;
    engine::SpritePtr energyBarHighlightSprite;
    engine::WeakRef<engine::Animator> playerStatusAnimator;  // "powerBarFull", "healthLow"
    engine::WeakRef<EnemyCombat> enemyCombat;
    engine::WeakRef<engine::GameObject> tooFastLabel;
    engine::WeakRef<Counter> playerCounter;
    engine::WeakRef<engine::GameObject> potionBar;
    // The combat view, as the loot and the too-fast warning need it.
    CombatManager* combatView = nullptr;
    CharController* charController = nullptr;

    double BlockingTime = 0.0;
    float power = 0.0f;
    bool canceled = false;
    bool clicked = false;
    std::unique_ptr<CombatTouchController> touchController;

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void CheckBlock();
    void CheckRightClick();
    void CheckLeftClick();
    bool IsTalentSkilled(std::string_view name) const;
};

}  // namespace emberlore
