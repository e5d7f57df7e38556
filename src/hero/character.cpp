/*
 * Works out the numbers a hero or an enemy fights with. A hero's record begins with his level and
 * difficulty and is then changed in place, stage by stage: equipment is summed in, attributes are
 * turned into fighting values, merchant perks are added, and skills come on top. The skill stage
 * takes percentages of whatever the record holds by then, so it has its full effect only after the
 * others. An enemy's record skips these stages and takes its values from EnemyStrength. The stages
 * add to the record, so running one twice on the same record counts it twice.
 */
#include "hero/character.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/random/random.h"
#include "frame/constants.h"
#include "frame/preference_keys.h"
#include "frame/widgets/hit_streak.h"
#include "hero/difficulty.h"
#include "hero/enemy_strength.h"
#include "hero/skill_tree.h"
#include "shared/enemy.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

using engine::SaturateToInt;

constexpr float kMaxDamageReduction = 0.8f;
// Armour equal to the enemy's attack takes 30% of a hit while the difficulty ratio in
// GetDamageReduction is 1.
constexpr float kArmorShare = 0.3f;
constexpr float kBarricadeShare = 0.15f;
constexpr float kMasterOfPotionsShare = 0.05f;
constexpr double kMasterOfPotionsCrit = 0.05;
constexpr float kFastLearning = 0.05f;

// The stages add values that difficulty leaves without bound; a sum stops at the ends of int.
int Plus(int value, int64_t more) {
    // Adding as doubles keeps the sum from overflowing int before it is limited: 2147483647 plus
    // 10 stays 2147483647.
    return SaturateToInt(static_cast<double>(value) + static_cast<double>(more));
}

// The share of a value in single precision, truncated: how every percentage of the stages is taken.
int ShareOf(int value, float share) {
    return SaturateToInt(static_cast<float>(value) * share);
}

int PercentOf(int value, float percent) {
    // The percent is given in whole points: 10 percent of 255 is 25.5 and yields 25.
    return SaturateToInt(percent * static_cast<float>(value) / 100.0f);
}

// Read afresh on each call, so enemy values follow a change of difficulty or a newly learned move.
EnemyConditions CurrentConditions() {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    return {.attackBonus = difficulty.GetEnemyAttackBonus(),
            .lifeBonus = difficulty.GetEnemyLifeBonus(),
            .chainLearned = TutorialProgress::IsSkillLearned(TutorialCombatPhase::chain),
            .blockLearned = TutorialProgress::IsSkillLearned(TutorialCombatPhase::block)};
}

}  // namespace

Character::Character() {
    const float level = static_cast<float>(prefs::kPlayerLevel.Get());
    const Difficulty difficulty = Difficulty::GetDifficulty();
    // The flat part is added before the multiplication, so difficulty scales it too. Attack,
    // armour and life stay 0 here until the later stages fill them.
    strength = difficulty.MultiplyBasis(Plus(Constants::GetScaleWithMax(level, 2), 30));
    protection = difficulty.MultiplyBasis(Plus(Constants::GetScaleWithMax(level, 3), 20));
    vitality = difficulty.MultiplyBasis(Plus(Constants::GetScaleWithMax(level, 6), 17));
    luck = difficulty.GetLuckBonus();
}

Character::Character(const Enemy& enemy) {
    const EnemyStrength values =
        EnemyStrength::Of(enemy, prefs::kCurrentHexagonDifficulty.Get(), CurrentConditions());
    // The other fields keep their defaults, so an enemy's record has no armour and no crit rating.
    attack = values.attack;
    life = values.life;
    tempo = values.tempo;
    extraCritChance = values.extraCritChance;
}

void Character::EquipCharacter(const EquipmentSums& equipped) {
    attack = Plus(attack, equipped.attack);
    armor = Plus(armor, equipped.defence);
    vitality = Plus(vitality, equipped.vitality);
    crit = Plus(crit, equipped.crit);
    luck = Plus(luck, equipped.luck);
    protection = Plus(protection, equipped.protection);
    strength = Plus(strength, equipped.strength);
}

void Character::AdjustAttributes() {
    attack = Plus(attack, strength);
    armor = Plus(armor, protection);
    // The blessing counts as extra vitality here without being stored: vitality 20 with a blessing
    // of 3 gives 230 life.
    life = Plus(life, LifeFromVitality(Plus(vitality, GetBlessingBonus())));
}

void Character::AddMerchantPerks() {
    const MerchantPerks perks = HeroServices().merchantPerks();
    luck = Plus(luck, perks.luckBonus);
    charisma = Plus(charisma, perks.charismaBonus);
    charisma = Plus(charisma, HitStreakRecord::Current().GetCharismaBoost());
    attack = Plus(attack, perks.weaponTraining);
    // A boost of 5 raises the gain from 1.0 to 1.05.
    experienceGain += static_cast<float>(perks.experienceBoost) / 100.0f;
    luck = Plus(luck, perks.luckBoost);
    HeroServices().applySkinBonus(*this);
    // Shown only: the blessing's life was counted with the attributes.
    vitality = Plus(vitality, perks.blessingBonus);
}

void Character::SkillCharacter(const Skilltree& skilltree, const SkillSpec& skillSpec) {
    attack = Plus(attack, PercentOf(attack, skillSpec.GetBoost(0)));
    powerGeneration += powerGeneration * skillSpec.GetBoost(1) / 100.0f;
    extraCritChance += static_cast<double>(skillSpec.GetBoost(2)) / 100.0;
    armor = Plus(armor, PercentOf(armor, skillSpec.GetBoost(3)));
    life = Plus(life, PercentOf(life, skillSpec.GetBoost(4)));
    // Barricade reads the armour already boosted above, and its gain is boosted again by
    // masterOfPotions. With attack 200 and armour 100 it adds 15; five percent of 215 then adds
    // 10, giving 225.
    if (skillSpec.IsTalentSkilled("barricade", skilltree))
        attack = Plus(attack, ShareOf(armor, kBarricadeShare));
    if (skillSpec.IsTalentSkilled("masterOfPotions", skilltree)) {
        extraCritChance += kMasterOfPotionsCrit;
        attack = Plus(attack, ShareOf(attack, kMasterOfPotionsShare));
        armor = Plus(armor, ShareOf(armor, kMasterOfPotionsShare));
        life = Plus(life, ShareOf(life, kMasterOfPotionsShare));
    }
    if (skillSpec.IsTalentSkilled("fastLearning", skilltree)) experienceGain += kFastLearning;
}

double Character::GetTotalCritChance(int totalAttack) const {
    const int total = totalAttack == -1 ? attack : totalAttack;
    if (total <= 0) return extraCritChance;
    // A rating of 50 against an attack of 200 adds 0.25, so the same rating is worth less as the
    // attack grows.
    return extraCritChance + static_cast<double>(crit) / static_cast<double>(total);
}

double Character::GetDamageReduction(int enemyAttack) const {
    // Against an attack of nothing the armour takes all it can, or nothing when there is none.
    if (enemyAttack <= 0) return armor > 0 ? kMaxDamageReduction : 0.0f;
    const Difficulty difficulty = Difficulty::GetDifficulty();
    const float enemyFactor = 1.0f + difficulty.GetEnemyAttackBonus() / 100.0f;
    const float itemFactor = 1.0f + difficulty.GetItemBonus(difficulty.Level()) / 100.0f;
    // The ratio never falls below 1, so item bonuses that outgrow the enemies' do not weaken
    // armour. At a ratio of 1, armour 400 against attack 100 gives 1.2, which the cap brings down
    // to 0.8.
    const float reduction = static_cast<float>(armor) / static_cast<float>(enemyAttack) *
                            std::max(1.0f, enemyFactor / itemFactor) * kArmorShare;
    return std::min(reduction, kMaxDamageReduction);
}

Character::ItemAttribute Character::GetRandomItemAttribute(std::span<const ItemAttribute> except) {
    constexpr std::array kAll{ItemAttribute::vitality, ItemAttribute::strength, ItemAttribute::protection,
                              ItemAttribute::luck, ItemAttribute::crit};
    std::vector<ItemAttribute> open;
    for (const ItemAttribute attribute : kAll) {
        // Filtering first lets a single draw choose evenly among what is left, with no repeated
        // tries.
        if (std::ranges::find(except, attribute) == except.end()) open.push_back(attribute);
    }
    if (open.empty()) {
        engine::Log::Error("Every item attribute is excluded; the item gets vitality again");
        return kAll.front();
    }
    engine::Random random = engine::Random::Fresh("itemAttribute");
    return open[static_cast<size_t>(random.Next(static_cast<int>(open.size())))];
}

int Character::GetBlessingBonus() {
    return HeroServices().merchantPerks().blessingBonus;
}

int Character::LifeFromVitality(int vitality) {
    return SaturateToInt(static_cast<double>(vitality) * lifePerVitality);
}

int Character::GetEnemyBaseAttack(int level) {
    return EnemyStrength::GetEnemyBaseAttack(level, CurrentConditions());
}

int Character::GetEnemyBaseHealth(int level) {
    return EnemyStrength::GetEnemyBaseHealth(level, CurrentConditions());
}

}  // namespace emberlore
