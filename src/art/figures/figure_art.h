#pragma once

#include <vector>

#include "art/figures/pen.h"
#include "art/figures/rig.h"
#include "engine/render/sprite.h"
#include "shared/combat_skin.h"

namespace emberlore {

// The shape a skin is drawn for; Human for a value that names no skin.
FigureShape FigureShapeOf(CombatSkin skin);

// The skin's parts in its rest pose; all blank for a value without a look of its own.
figure_art::Sketch SketchOf(CombatSkin skin);

// The sprites of the parts a skin has, each named after its part, with its pivot on the part's joint. They
// enter the picture library ("Images/Figures/<skin>/<part>") when first asked for, as their sizes are only
// known once the skin is sketched. Empty for a value without a look of its own.
std::vector<engine::SpritePtr> FigureSprites(CombatSkin skin);

}  // namespace emberlore
