#pragma once

#include "art/figures/colors.h"

namespace emberlore::figure_art {

// Torsos and what is worn on the back are drawn in sketch space, on the human skeleton.
namespace torso {
Piece Adventurer, Tunic, Jerkin, Apron, Stripes, Coat, Robe, Dress, Furs, Mail, Plate, Tabard, Bare, Belly,
    Rags, Ribs, Gi, Shroud, Feathers;
}

namespace back {
Piece ShortCape, Cape, TornCape, Collar, Quiver, Sack, BatWings, FeatherWings, Tail, Scut, Tentacles;
}

// Shoulders are drawn round the joint, for the near side.
namespace shoulder {
Piece Pad, Fur, Pauldron, Spiked;
}

enum class Extremity { Boots, Bare, Claws, None };

// Which of a skin's colours covers each stretch of its limbs.
struct Limbs {
    using Cover = Color Palette::*;

    Cover upperArm, lowerArm, hand, thigh, shin, foot;
    Extremity feet = Extremity::Boots;
    float girth = 1.0f;
};

constexpr Limbs Unclad(Extremity feet, float girth) {
    constexpr Limbs::Cover kSkin = &Palette::skin;
    return {kSkin, kSkin, kSkin, kSkin, kSkin, kSkin, feet, girth};
}

void DrawArms(Sketch& sketch, const Limbs& limbs, const Palette& c, float bulk = 1);
void DrawLegs(Sketch& sketch, const Limbs& limbs, const Palette& c, float bulk);

}  // namespace emberlore::figure_art
