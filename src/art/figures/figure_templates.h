#pragma once

#include <string_view>

#include "shared/combat_skin.h"

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

// A figure is a skeleton whose parts are blank until SkinReplacer dresses it. It faces left at a positive x
// scale, a human is about 22 units tall, and the parts' sorting orders lie in 0..7. The root carries an
// Animator (booleans "isWalking" and "isBeast"; trigger "attack", whose clip sends "DealDamage") and a
// MeshCombinerWithCallback. Clips never move the root itself.
inline constexpr float kFigureOriginAboveSoles = 11.0f;
inline constexpr std::string_view kSpineBonePath = "Skeleton/SpineBone";
inline constexpr std::string_view kTrailEndPointPath =
    "Skeleton/SpineBone/ArmBone_L/LowerArmBone_L/HandBone_L/Schwert/X-WeaponTrail/EndPoint";

// Suits every skin the hero can wear.
inline constexpr std::string_view kHumanFigureTemplate = "Prefabs/Figures/Human";

// The path of the template whose skeleton a skin is drawn for.
std::string_view FigureTemplateFor(CombatSkin skin);

void RegisterFigureTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
