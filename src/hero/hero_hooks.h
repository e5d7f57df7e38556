#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "frame/widgets/hit_streak.h"
#include "shared/tutorial_combat_phase.h"

namespace emberlore {

class Character;

}  // namespace emberlore

namespace engine {
class GameObject;
}

namespace emberlore {

// The inventory's sums over the equipped items.
struct EquipmentSums {
    int attack = 0;
    int defence = 0;
    int vitality = 0;
    int crit = 0;
    int luck = 0;
    int protection = 0;
    int strength = 0;
};

// The bonuses bought from merchants and the boosts that are running.
struct MerchantPerks {
    int luckBonus = 0;
    int charismaBonus = 0;
    int weaponTraining = 0;
    int experienceBoost = 0;  // percent
    int luckBoost = 0;
    int blessingBonus = 0;  // vitality
};

// What the hero's progression asks of the parts that stand above it: the inventory, the bonuses and skins,
// the reward panel, the services and the settings view. The program puts in all of them; a hero alone, as in
// his tests, gets answers that count nothing.
struct HeroHooks {
    // The inventory's sums; nothing is equipped when there is no inventory.
    std::function<EquipmentSums()> equipment = [] { return EquipmentSums{}; };
    // The merchants' bonuses; alone, as in tests of the hero, none is bought.
    std::function<MerchantPerks()> merchantPerks = [] { return MerchantPerks{}; };
    // The stock of second chances that the fight's hit-streak counter spends.
    std::function<std::shared_ptr<SecondHitChances>()> secondHitChances = [] {
        return SecondHitChances::None();
    };
    // The worn skin's modifiers; alone the hero wears none.
    std::function<void(Character&)> applySkinBonus = [](Character&) {};
    // Alone no level earns a skin credit.
    std::function<bool(int level)> hasFreeSkin = [](int) { return false; };
    // Reads the skin collection before a level-up raises the level, so that its first top-up does not count
    // the new level besides the credit that the level-up adds.
    std::function<void()> loadSkins = [] {};
    std::function<void(int minimum)> addFreeSkinCredits = [](int) {};
    // The level-up's reward panel; alone, as in tests of the hero, a level-up shows nothing of its own.
    std::function<void(engine::GameObject* canvas, int newLevel)> showLevelUpReward = [](engine::GameObject*,
                                                                                         int) {};

    std::function<void(int treeIndex)> spentSkillPoint = [](int) {};
    std::function<void(int newLevel)> leveledUp = [](int) {};
    std::function<void(const std::string& text)> reportCheating = [](const std::string&) {};
    std::function<void(int unlockedLevel)> unlockedDifficulty = [](int) {};
    // The settings view opens the difficulty panel when it opens next.
    std::function<void()> showDifficultyOnOpen = [] {};

    // The image name of the chest armour worn (the hero's portrait in the character view and the fight);
    // empty while none is worn.
    std::function<std::string()> chestImage = [] { return std::string(); };
    // Tells the combat view which move to practise when it opens next; a hero alone, as in his tests, only
    // logs the wish.
    std::function<void(TutorialCombatPhase)> practiseMove = [](TutorialCombatPhase phase) {
        engine::Log::Warning("No move practice to open for lesson " +
                             std::to_string(static_cast<int>(phase)));
    };
};

inline HeroHooks& HeroServices() {
    return engine::Service<HeroHooks>();
}

}  // namespace emberlore
