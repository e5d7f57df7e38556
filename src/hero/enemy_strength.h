#pragma once

namespace emberlore {

class Enemy;

// What the hero's progress adds to, or takes from, every enemy.
struct EnemyConditions {
    float attackBonus = 0.0f;  // percent, from the difficulty level
    float lifeBonus = 0.0f;
    // Enemies are frail until the hero has learned these two moves.
    bool chainLearned = true;
    bool blockLearned = true;
};

// The values an enemy fights with.
struct EnemyStrength {
    // baseLevel is the enemy level basis of the cell it stands on.
    static EnemyStrength Of(const Enemy& enemy, int baseLevel, const EnemyConditions& conditions);
    static int GetEnemyBaseAttack(int level, const EnemyConditions& conditions);
    static int GetEnemyBaseHealth(int level, const EnemyConditions& conditions);

    int attack = 0;
    int life = 0;
    double tempo = 1.0;
    double extraCritChance = 0.1;
};

}  // namespace emberlore
