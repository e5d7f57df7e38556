#pragma once

#include <array>

// The pieces of the inventory and merchant views: item tiles, the header's glow and the merchant.
namespace emberlore::inventory_pictures {

// By displayed rarity 1 to 6: a gem in the rarity's colour, with more facets for the rarer ones. Square.
inline constexpr std::array<const char*, 6> kRarities = {
    "Images/Items/Rarity1", "Images/Items/Rarity2", "Images/Items/Rarity3",
    "Images/Items/Rarity4", "Images/Items/Rarity5", "Images/Items/Rarity6"};
// Sliced, border 28: a tile's dark well, framed in the rarity's colour when the tile is chosen.
inline constexpr std::array<const char*, 6> kHighlightedBackgrounds = {
    "Images/Items/HighlightedBackground1", "Images/Items/HighlightedBackground2",
    "Images/Items/HighlightedBackground3", "Images/Items/HighlightedBackground4",
    "Images/Items/HighlightedBackground5", "Images/Items/HighlightedBackground6"};
inline constexpr char kNormalBackground[] = "Images/Items/NormalBackground";
// White, to be tinted: a soft glow behind the header's picture.
inline constexpr char kGlow[] = "Images/Items/Glow";
// White, to be tinted: the arrow pointing at the equipped item, and the dot beside a chosen tile.
inline constexpr char kEquippedArrow[] = "Images/Items/EquippedArrow";
inline constexpr char kEquippedDot[] = "Images/Items/EquippedDot";
// The hero in his own clothes: the chest slot's picture while he wears no armour.
inline constexpr char kUnarmoredHero[] = "Images/Enemies/bettler";
// The trader behind his counter, head and shoulders under an awning. Square.
inline constexpr char kMerchant[] = "Images/Items/Merchant";

}  // namespace emberlore::inventory_pictures
