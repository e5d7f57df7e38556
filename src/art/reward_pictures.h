#pragma once

#include <array>

// What the reward, ambush and rest panels show; the item views use the same icons.
namespace emberlore::reward_pictures {

// By the values of ItemAttribute: vitality, strength, protection, luck, crit.
inline constexpr std::array<const char*, 5> kAttributeIcons{
    "Images/Icons/Attributes/Vitality", "Images/Icons/Attributes/Strength", "Images/Icons/Attributes/Protection",
    "Images/Icons/Attributes/Luck", "Images/Icons/Attributes/Crit"};
// By the values of ItemType: weapon, chest, helm, gloves, legs, shoes.
inline constexpr std::array<const char*, 6> kItemTypeIcons{
    "Images/Icons/ItemTypes/Weapon", "Images/Icons/ItemTypes/Chest", "Images/Icons/ItemTypes/Helm",
    "Images/Icons/ItemTypes/Gloves", "Images/Icons/ItemTypes/Legs", "Images/Icons/ItemTypes/Shoes"};
// The main value of an item: attack of a weapon, defence of armour.
inline constexpr char kWeaponIcon[] = "Images/Icons/Weapon";
inline constexpr char kArmorIcon[] = "Images/Icons/Armor";

// The large pictures in the middle of a reward.
inline constexpr char kGoldPanel[] = "Images/Rewards/Gold";
inline constexpr char kPotionPanel[] = "Images/Rewards/Potion";
inline constexpr char kLevelPanel[] = "Images/Rewards/Level";
inline constexpr char kFameChestPanel[] = "Images/Rewards/FameChest";
// Behind an item, tinted with its rarity's colour.
inline constexpr char kItemCircle[] = "Images/Rewards/ItemCircle";

// A fire that burns down while the hero rests, from a fresh fire to embers.
inline constexpr std::array<const char*, 8> kBonfire{
    "Images/Bonfire/Bonfire_0", "Images/Bonfire/Bonfire_1", "Images/Bonfire/Bonfire_2", "Images/Bonfire/Bonfire_3",
    "Images/Bonfire/Bonfire_4", "Images/Bonfire/Bonfire_5", "Images/Bonfire/Bonfire_6", "Images/Bonfire/Bonfire_7"};

}  // namespace emberlore::reward_pictures
