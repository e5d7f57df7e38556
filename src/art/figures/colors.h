#pragma once

#include "art/figures/pen.h"

namespace emberlore::figure_art {

using palette::kBone, palette::kEmber, palette::kGold, palette::kSteel;

// Skin and hide.
inline constexpr Color kFair = Color::Hex(0xF4C59C), kTan = Color::Hex(0xDFA070),
                       kDusky = Color::Hex(0xA96E48), kPallid = Color::Hex(0xD9D6E8),
                       kOrcGreen = Color::Hex(0x78A347), kLime = Color::Hex(0x9CBF45),
                       kRot = Color::Hex(0x93AE8C), kMist = Color::Hex(0xCDEBF0),
                       kPink = Color::Hex(0xE99A9B);
// Hair and fur.
inline constexpr Color kChestnut = Color::Hex(0x7C4526), kBlond = Color::Hex(0xEBC15C),
                       kGinger = Color::Hex(0xD5662A), kRaven = Color::Hex(0x3A3340),
                       kAsh = Color::Hex(0x9A9AA2), kSnow = Color::Hex(0xF4F1EA),
                       kPelt = Color::Hex(0x9A7552);
// Cloth.
inline constexpr Color kCrimson = Color::Hex(0xBE3631), kWine = Color::Hex(0x7E2438),
                       kMustard = Color::Hex(0xD6A63C), kMoss = Color::Hex(0x6E7F3E),
                       kForest = Color::Hex(0x3B7544), kTeal = Color::Hex(0x2C8A8C),
                       kAzure = Color::Hex(0x3B74BE), kNavy = Color::Hex(0x32436E),
                       kPlum = Color::Hex(0x683E8C), kSoot = Color::Hex(0x48444F),
                       kLinen = Color::Hex(0xE9DBB8), kSack = Color::Hex(0xB49A6A),
                       kLeather = Color::Hex(0x8A5630), kUmber = Color::Hex(0x5A4032);
// Metal and wood.
inline constexpr Color kIron = Color::Hex(0x838C98), kBlackIron = Color::Hex(0x4C4D62),
                       kRust = Color::Hex(0xAE6B42), kWood = Color::Hex(0xA4703C);
// Light.
inline constexpr Color kFlame = Color::Hex(0xFFB83A), kFrost = Color::Hex(0x7FE6FF),
                       kVenom = Color::Hex(0xA6F55A), kBloodshot = Color::Hex(0xFF5040),
                       kArcane = Color::Hex(0xDA8CFF), kShine = Color::Hex(0xFFFFFF, 0.55f);
// The inside of mouths, hoods and visors.
inline constexpr Color kMaw = Color::Hex(0x5E1E28), kHollow = Color::Hex(0x211820);

// The colours of one skin, from which all its pieces pick.
struct Palette {
    Color skin = kFair;
    Color hair = kChestnut;  // also fur and feathers
    Color cloth = kLeather;
    Color trim = kLinen;  // also a creature's belly
    Color legs = kUmber;
    Color metal = kSteel;
    Color glow = kFlame;  // eyes and magic
    Color leather = kLeather;
};

// One entry of the vocabulary that figures are put together from.
using Piece = void(Pen& pen, const Palette& c);

}  // namespace emberlore::figure_art
