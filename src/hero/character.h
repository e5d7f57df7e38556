#pragma once

#include <span>

#include "hero/hero_hooks.h"
#include "shared/item_kinds.h"

namespace emberlore {

class Enemy;
class SkillSpec;
class Skilltree;

// The values a fighter fights with: the hero's at each stage of their making, or an enemy's.
class Character {
public:
    static constexpr int lifePerVitality = 10;
    // The level that fills the task view's level bar; levels go on past it.
    static constexpr int maxLevel = 60;

    using ItemAttribute = emberlore::ItemAttribute;

    // The hero's base: his level under the current difficulty.
    Character();
    // An enemy on the cell fought last, under the current difficulty and what the hero has learned.
    explicit Character(const Enemy& enemy);
    // The plain values every fighter starts from.
    static Character Blank() { return Character(BlankTag{}); }

    Character Clone() const { return *this; }

    void EquipCharacter(const EquipmentSums& equipped);
    void AdjustAttributes();
    void AddMerchantPerks();
    void SkillCharacter(const Skilltree& skilltree, const SkillSpec& skillSpec);

    // totalAttack -1 takes the record's own attack.
    double GetTotalCritChance(int totalAttack = -1) const;
    // The share of an enemy's hit that the armour takes.
    double GetDamageReduction(int enemyAttack) const;
    // Uniformly one of those not excluded; excluding all five gives the first, with an error in the log.
    static ItemAttribute GetRandomItemAttribute(std::span<const ItemAttribute> except);
    static int GetBlessingBonus();
    static int LifeFromVitality(int vitality);
    static int GetEnemyBaseAttack(int level);
    static int GetEnemyBaseHealth(int level);

    int charisma = 0;
    int strength = 0;
    int protection = 0;
    int luck = 0;
    int attack = 0;
    int armor = 0;
    int life = 0;
    int vitality = 0;
    float powerGeneration = 12.5f;
    int crit = 0;
    double tempo = 1.0;
    float experienceGain = 1.0f;
    double extraCritChance = 0.0;

private:
    struct BlankTag {};
    explicit Character(BlankTag) {}
};

}  // namespace emberlore
