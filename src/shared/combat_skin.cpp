/*
 * Translates combat skins between number and name through one table, kNames, whose index is the
 * skin's value, and builds lists of skins from it. An entry moved or removed would shift every
 * later name, so an unused number keeps an empty string as its place.
 */
#include "shared/combat_skin.h"

#include <algorithm>
#include <array>

namespace emberlore {
namespace {

// By value, five to a row.
// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(CombatSkin::dork) + 1> kNames = {
    "armorPlayer", "armorGold", "ogre", "beast", "undead",
    "dragon", "banditPlayer", "armor", "bandit", "banditBeard",
    "craftsman", "woman", "viking", "giant", "rodent",
    "rusted", "dwarf", "assassine", "darkFancy", "",
    "vardyn", "mercenary", "robberKnight", "noble", "hunter",
    "vikingHunter", "vikingLeader", "highwayman", "dwarfLeader", "lizard",
    "goblin", "seaman", "vampire", "zombie", "undeadBeast",
    "beastElk", "crocodile", "demon", "darkArmor", "dragonHorned",
    "harpy", "tentacleMonster", "spider", "abnormity", "pirate",
    "orcLeader", "orcWorker", "orcWarrior", "pirateLeader", "witch",
    "savage", "ogreLeader", "dragonWarrior", "worm", "snake",
    "skull", "druid", "scavenger", "karateBunny", "skeletonCloth",
    "skeletonGiant", "demonKnight", "ghoul", "hydra", "spiderGiant",
    "fisherman", "guard", "zombieKnight", "nightwatch", "banditWoman",
    "noVariant", "barbarian", "lindworm", "vikingBerserk", "rodentBig",
    "lizardBig", "zombieMini", "marauder", "zombieMage", "ghost",
    "thug", "greatVardyn", "deathKnight", "dork",
};
// clang-format on

}  // namespace

std::string_view CombatSkinName(CombatSkin skin) {
    const auto index = static_cast<size_t>(skin);
    // A negative number turns into a huge index in the cast, so this one comparison covers both
    // ends; 19 gives the empty name.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<CombatSkin> CombatSkinFromName(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // Without the test for an empty name, an empty string would match the gap and return 19 as a
    // skin.
    if (name.empty() || found == kNames.end()) return std::nullopt;
    return static_cast<CombatSkin>(found - kNames.begin());
}

std::vector<CombatSkin> AllCombatSkins() {
    std::vector<CombatSkin> skins;
    for (size_t value = 0; value < kNames.size(); ++value) {
        if (!kNames[value].empty()) skins.push_back(static_cast<CombatSkin>(value));
    }
    return skins;
}

// Only these three borrow sprites; skeletonGiant and zombieMini, for example, return themselves.
CombatSkin LookOf(CombatSkin skin) {
    switch (skin) {
        case CombatSkin::spiderGiant: return CombatSkin::spider;
        case CombatSkin::rodentBig: return CombatSkin::rodent;
        case CombatSkin::lizardBig: return CombatSkin::lizard;
        default: return skin;
    }
}

// Drops noVariant and the three borrowers from the 83 named values, which leaves 79, still in
// value order.
std::vector<CombatSkin> SkinsWithOwnLook() {
    std::vector<CombatSkin> skins = AllCombatSkins();
    std::erase_if(skins,
                  [](CombatSkin skin) { return skin == CombatSkin::noVariant || LookOf(skin) != skin; });
    return skins;
}

}  // namespace emberlore
