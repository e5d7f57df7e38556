#pragma once

#include "art/figures/colors.h"

// Heads are drawn round their centre, about 84 wide and 78 tall, turned three quarters to the left.
namespace emberlore::figure_art {

namespace face {
Piece Hero, Calm, Stern, Sly, Lady, Fierce, Crone, Goofy;
Piece Orc, Ogre, Goblin, Vampire, Demon, Zombie, Ghoul, Cyclops, Skull, Spirit;
}  // namespace face

// Whole heads of animals, which people-shaped figures and creatures both use.
namespace muzzle {
Piece Dragon, Fish, Bunny, WolfSkull;
}

namespace hair {
// Those that hang down go behind the face.
Piece Long, Ponytail, Mane;
Piece Tousled, Fringe, Mohawk, Topknot, Slick, Bowl, Wisps, Crest;
Piece Stubble, Moustache, Beard, LongBeard;
}  // namespace hair

namespace mark {
Piece Eyepatch, Scar, WarPaint, Kerchief, Domino;
}

namespace hat {
Piece Headband, Bandana, Hood, Cap, Feathered, Tricorn, Captain, Pointed, Souwester, Antlers, Crown, Pelt,
    Goggles;
Piece SkullCap, Horns, GreatHorns, Wings, Crest, Halo;
Piece Nasal, Kettle, OpenHelm, GreatHelm, Visor, DreadHelm;
}  // namespace hat

}  // namespace emberlore::figure_art
