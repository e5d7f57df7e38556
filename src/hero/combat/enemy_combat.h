#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "hero/combat/health_controller.h"
#include "shared/enemy.h"

namespace engine {
class Animator;
}

namespace emberlore {

class PlayerCombat;

// The enemy's fighter. One kind stands for all seven so far: it waits about two seconds, strikes a fast blow,
// and takes the hero's hits, a third of them while it blocks.
class EnemyCombat final : public HealthController {
public:
    // What the fighter may decide by itself; the combat tutorial narrows it per lesson.
    enum class Restriction { noRestriction = 0, attackAndBlock = 1, onlyAttack = 2, allRestricted = 3 };

    static constexpr double kWaitSeconds = 2.0;

    EnemyCombat();

    // Adds the fighter of the record's kind to the figure.
    static EnemyCombat* AddEnemyCombat(engine::GameObject& enemyObject, const Enemy& enemyProperties);
    // Keeps the record and finds the figure's signs, weapon trail, animator and sound.
    void SetReferences(const Enemy& properties);

    void SetSkin() override;
    bool IsUnblockableAttacking() const override { return unblockableAttacking; }
    bool IsUninterruptible() const override { return false; }
    AttackReaction ReceiveDamage(double damage, double stunDuration, bool isBleedingStacking,
                                 double bleedingDamage, bool ignoringBlock, bool crit,
                                 bool staggering) override;

    void DealDamage(std::string_view type);
    engine::Vec2 GetScale() const { return EnemyScale::GetScale(enemyProperties); }

    Enemy enemyProperties;
    engine::WeakRef<PlayerCombat> playerCombat;
    double waitTill = 0.0;  // game time; 0 when no wait runs
    Restriction EnemyRestriction = Restriction::noRestriction;
    // While an unblockable attack runs. No kind prepares one yet; the hero answers it with his sailto strike.
    bool unblockableAttacking = false;

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    // r × seconds: between half and one and a half times as long.
    void Wait(double seconds);
};

}  // namespace emberlore
