#pragma once

// The pictures of items and of the figures they are worn by.
namespace emberlore::item_pictures {

// Followed by the name of a weapon of src/art/figures/arms.h ("Longsword"): the weapon lying from the lower
// left to the upper right. Square.
inline constexpr char kWeaponFolder[] = "Images/Weapons/";
// Followed by a skin's name: the head and shoulders of a figure in that skin, facing left. Square. A
// fighter's portrait, and the picture of the armour that dresses the hero in the skin.
inline constexpr char kEnemyFolder[] = "Images/Enemies/";

// The elder who brings a fallen hero back.
inline constexpr char kElder[] = "Images/Enemies/Alter_Mann";

inline constexpr int kSide = 256;

}  // namespace emberlore::item_pictures
