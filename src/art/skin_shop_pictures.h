#pragma once

// The skin shop's tiles and its unlock popup.
namespace emberlore::skin_shop_pictures {

// Sliced, border 28: the frame of a skin's tile on parchment.
inline constexpr char kTileFrame[] = "Images/SkinShop/TileFrame";
// White, to be tinted in the skin's rarity colour: the ground behind a tile's preview figure.
inline constexpr char kPreviewGround[] = "Images/SkinShop/PreviewGround";
// Opaque where a tile's preview figure may be seen; never drawn itself.
inline constexpr char kPreviewMask[] = "Images/SkinShop/PreviewMask";
// White, to be tinted in the skin's rarity colour: the emblem behind the new skin in the unlock popup.
inline constexpr char kWappen[] = "Images/SkinShop/Wappen";

}  // namespace emberlore::skin_shop_pictures
