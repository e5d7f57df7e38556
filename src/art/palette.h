#pragma once

#include "engine/core/math.h"

// The colours that pictures, texts and widgets share.
namespace emberlore::palette {

inline constexpr auto kInk = engine::Color::Hex(0x2B1D16);       // outlines, and text on parchment
inline constexpr auto kFadedInk = engine::Color::Hex(0x6E5641);  // secondary text on parchment
inline constexpr auto kCream = engine::Color::Hex(0xFFF6DF);     // text on wood
inline constexpr auto kParchment = engine::Color::Hex(0xF0DDB0);
inline constexpr auto kOldParchment = engine::Color::Hex(0xD3B57C);
inline constexpr auto kWood = engine::Color::Hex(0x96623A);
inline constexpr auto kDarkWood = engine::Color::Hex(0x4B3022);
inline constexpr auto kNight = engine::Color::Hex(0x1A1210);  // behind everything
inline constexpr auto kEmber = engine::Color::Hex(0xEE7A2B);
inline constexpr auto kGold = engine::Color::Hex(0xF4C247);
inline constexpr auto kSteel = engine::Color::Hex(0xBCC6CE);
inline constexpr auto kStone = engine::Color::Hex(0x9B958C);
inline constexpr auto kBone = engine::Color::Hex(0xEFE6CE);
inline constexpr auto kRed = engine::Color::Hex(0xD2402F);
inline constexpr auto kGreen = engine::Color::Hex(0x62A844);
inline constexpr auto kBlue = engine::Color::Hex(0x4489C8);
inline constexpr auto kPurple = engine::Color::Hex(0x8A4FB5);

}  // namespace emberlore::palette
