#pragma once

#include "art/figures/colors.h"
#include "shared/combat_skin.h"

namespace emberlore::figure_art {

// A skin that does not stand on the human skeleton.
struct Creature {
    CombatSkin skin;
    FigureShape shape;
    void (*draw)(Sketch& sketch, const Palette& c);
    Palette palette;
};

// Null for a skin that is no creature.
const Creature* FindCreature(CombatSkin skin);

}  // namespace emberlore::figure_art
