#pragma once

#include "art/figures/colors.h"

namespace emberlore::figure_art {

// Weapons point up from the grip at the origin, their edge to the left.
namespace weapon {
Piece Longsword, Runeblade, Sword, Sabre, Rapier, Dagger, Cleaver, Axe, GreatAxe, Hammer, Pickaxe, Mace, Club,
    BoneClub;
Piece Spear, Halberd, Trident, Scythe, Bow, Staff, SkullStaff, Broom, FishingRod, Spoon, Lantern, Carrot;
}  // namespace weapon

// What the near hand holds, round the origin.
namespace shield {
Piece Buckler, Round, Heater, Emblazoned, Spiked, Planks, PotLid, Lantern;
}

}  // namespace emberlore::figure_art
