#pragma once

#include <array>

// The merchant's offer tiles and the chooser of a specialist chest's kind.
namespace emberlore::merchant_pictures {

// One picture per offer, square, to sit at the left of its tile on parchment.
inline constexpr char kDailyChest[] = "Images/Merchant/DailyChest";
inline constexpr char kPotion[] = "Images/Merchant/Potion";
inline constexpr char kEquipmentChest[] = "Images/Merchant/EquipmentChest";
inline constexpr char kSpecialistChest[] = "Images/Merchant/SpecialistChest";
inline constexpr char kWeaponTraining[] = "Images/Merchant/WeaponTraining";
inline constexpr char kBlessing[] = "Images/Merchant/Blessing";
inline constexpr char kLuck[] = "Images/Merchant/Luck";
inline constexpr char kCharisma[] = "Images/Merchant/Charisma";
inline constexpr char kFameChest[] = "Images/Merchant/FameChest";
inline constexpr char kReset[] = "Images/Merchant/Reset";
inline constexpr char kSkinShop[] = "Images/Merchant/SkinShop";
inline constexpr char kHell[] = "Images/Merchant/Hell";

// By the values of ItemType: the hero's figure with one slot lit, on a square button.
inline constexpr std::array<const char*, 6> kSlotButtons{
    "Images/Merchant/SlotWeapon", "Images/Merchant/SlotChest", "Images/Merchant/SlotHelm",
    "Images/Merchant/SlotGloves", "Images/Merchant/SlotLegs",  "Images/Merchant/SlotShoes"};

// Sliced, border 28 like the button it replaces: the button of a bonus whose every tier is bought.
inline constexpr char kSoldOutButton[] = "Images/Merchant/SoldOutButton";
// The lock over the fame chest's button while no chest waits.
inline constexpr char kLock[] = "Images/Merchant/Lock";

}  // namespace emberlore::merchant_pictures
