#pragma once

#include "engine/render/sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace emberlore {

class HealthController;

// The signs over a fighter's head (the child "CombatSigns": Blood, Scratch, Block, Crit, Stun, Miss and the
// three immune signs), each hidden, with its number in the child "DamageText". They hang from the figure's
// root, which no clip moves, so that a fall does not tip them over; a mirrored figure gets them mirrored
// back, so that they read the right way round.
void BuildCombatSigns(engine::GameObject& figure, bool mirrored);
// The glow behind an enemy figure, "CombatSigns/Highlight", dark until its animator's "isHighlightOn".
void BuildHighlight(engine::GameObject& figure);
// Gives the fighter the signs of its figure; those missing stay unset.
void TakeCombatSigns(HealthController& fighter, engine::GameObject& figure);
// A portrait is hidden while it has no picture, which would show as a white square.
void ShowPortrait(engine::ui::Image& image, engine::SpritePtr sprite);

}  // namespace emberlore
