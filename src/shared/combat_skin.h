#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace emberlore {

// The looks a figure can wear. Saves hold both the names and the numbers, so neither may change; 19 is
// unused. noVariant is no look: it stands for the default look of an enemy's type.
enum class CombatSkin : int {
    armorPlayer = 0,
    armorGold = 1,
    ogre = 2,
    beast = 3,
    undead = 4,
    dragon = 5,
    banditPlayer = 6,
    armor = 7,
    bandit = 8,
    banditBeard = 9,
    craftsman = 10,
    woman = 11,
    viking = 12,
    giant = 13,
    rodent = 14,
    rusted = 15,
    dwarf = 16,
    assassine = 17,
    darkFancy = 18,
    vardyn = 20,
    mercenary = 21,
    robberKnight = 22,
    noble = 23,
    hunter = 24,
    vikingHunter = 25,
    vikingLeader = 26,
    highwayman = 27,
    dwarfLeader = 28,
    lizard = 29,
    goblin = 30,
    seaman = 31,
    vampire = 32,
    zombie = 33,
    undeadBeast = 34,
    beastElk = 35,
    crocodile = 36,
    demon = 37,
    darkArmor = 38,
    dragonHorned = 39,
    harpy = 40,
    tentacleMonster = 41,
    spider = 42,
    abnormity = 43,
    pirate = 44,
    orcLeader = 45,
    orcWorker = 46,
    orcWarrior = 47,
    pirateLeader = 48,
    witch = 49,
    savage = 50,
    ogreLeader = 51,
    dragonWarrior = 52,
    worm = 53,
    snake = 54,
    skull = 55,
    druid = 56,
    scavenger = 57,
    karateBunny = 58,
    skeletonCloth = 59,
    skeletonGiant = 60,
    demonKnight = 61,
    ghoul = 62,
    hydra = 63,
    spiderGiant = 64,
    fisherman = 65,
    guard = 66,
    zombieKnight = 67,
    nightwatch = 68,
    banditWoman = 69,
    noVariant = 70,
    barbarian = 71,
    lindworm = 72,
    vikingBerserk = 73,
    rodentBig = 74,
    lizardBig = 75,
    zombieMini = 76,
    marauder = 77,
    zombieMage = 78,
    ghost = 79,
    thug = 80,
    greatVardyn = 81,
    deathKnight = 82,
    dork = 83,
};

// Empty for a number that names no value.
std::string_view CombatSkinName(CombatSkin skin);
// Case-sensitive; names only, no numbers.
std::optional<CombatSkin> CombatSkinFromName(std::string_view name);
// Every named value, noVariant included, in value order.
std::vector<CombatSkin> AllCombatSkins();
// The skin whose sprites a value wears: the big spider, rodent and lizard are their small kin, scaled up.
CombatSkin LookOf(CombatSkin skin);
std::vector<CombatSkin> SkinsWithOwnLook();

}  // namespace emberlore
