/*
 * Works out the attack, life, tempo and extra crit chance an enemy fights with. EnemyStrength::Of
 * takes the enemy's real level, scales base attack and life from it and the conditions, then
 * applies the modifiers of the enemy's kind and last the elite bonus.
 */
#include "hero/enemy_strength.h"

#include "engine/core/saturate.h"
#include "frame/constants.h"
#include "shared/enemy.h"

namespace emberlore {

namespace {

// Tempo and crit chance are factors while the two shares are additions, so the defaults 1.0 and
// 0.0 both leave a value as it is.
struct KindModifiers {
    double tempo = 1.0;
    double critChance = 1.0;
    double attackShare = 0.0;
    double lifeShare = 0.0;
};

KindModifiers ModifiersOf(Enemy::EnemyType kind) {
    using enum Enemy::EnemyType;
    switch (kind) {
        case armored: return {.tempo = 0.95};
        case human: return {.tempo = 0.95, .critChance = 2.5, .attackShare = -0.1};
        case humanoid: return {.tempo = 0.95, .attackShare = 0.1, .lifeShare = 0.2};
        case beast: return {.tempo = 1.05, .attackShare = -0.2};
        case undead: return {.tempo = 0.9};
        case monster: return {.critChance = 1.5, .attackShare = 0.1, .lifeShare = 0.25};
        case snake: break;
    }
    return {};
}

// The added part is cut towards zero: 15 with a share of -0.1 gives 15 - 1 = 14.
int PlusShare(int value, double share) {
    return engine::SaturateToInt(value + std::trunc(value * share));
}

float LevelGrowth(int level) {
    return 1.0f + 0.005f * static_cast<float>(level);
}

float BonusFactor(float percent) {
    return 1.0f + percent / 100.0f;
}

}  // namespace

EnemyStrength EnemyStrength::Of(const Enemy& enemy, int baseLevel, const EnemyConditions& conditions) {
    const int level = enemy.RealLevel(baseLevel);
    const KindModifiers kind = ModifiersOf(enemy.Type());
    EnemyStrength strength{.attack = PlusShare(GetEnemyBaseAttack(level, conditions), kind.attackShare),
                           .life = PlusShare(GetEnemyBaseHealth(level, conditions), kind.lifeShare)};
    strength.tempo *= kind.tempo;
    strength.extraCritChance *= kind.critChance;
    if (enemy.elite) {
        // Builds on the kind's result: a humanoid with base life 100 has 120 here and 180 as an
        // elite.
        strength.life = PlusShare(strength.life, 0.5);
        strength.attack = PlusShare(strength.attack, 0.1);
    }
    return strength;
}

int EnemyStrength::GetEnemyBaseAttack(int level, const EnemyConditions& conditions) {
    return Constants::GetScaleFromLevel(static_cast<float>(level),
                                        LevelGrowth(level) * 9.0f * BonusFactor(conditions.attackBonus));
}

int EnemyStrength::GetEnemyBaseHealth(int level, const EnemyConditions& conditions) {
    // The chain is asked first: without it the share is 0.5 even when the block is learned.
    const float share = !conditions.chainLearned ? 0.5f : !conditions.blockLearned ? 0.7f : 1.0f;
    return Constants::GetScaleFromLevel(
        static_cast<float>(level), share * LevelGrowth(level) * 250.0f * BonusFactor(conditions.lifeBonus));
}

}  // namespace emberlore
