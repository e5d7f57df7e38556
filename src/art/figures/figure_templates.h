#pragma once

#include <string_view>
#include <utility>

#include "art/figures/rig.h"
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

// The parts' sorting orders before a skin changes any, from back to front. Of two parts with the same order,
// the one on the later bone is in front.
inline constexpr std::pair<BodyPart, int> kPartOrders[kBodyPartCount] = {
    {BodyPart::Back, 0},   {BodyPart::UpperArmL, 1}, {BodyPart::Weapon, 1},    {BodyPart::LowerArmL, 2},
    {BodyPart::ShinL, 2},  {BodyPart::ShinR, 2},     {BodyPart::ShoulderL, 3}, {BodyPart::ThighL, 3},
    {BodyPart::ShoeL, 3},  {BodyPart::ThighR, 3},    {BodyPart::ShoeR, 3},     {BodyPart::Torso, 4},
    {BodyPart::Head, 5},   {BodyPart::UpperArmR, 6}, {BodyPart::LowerArmR, 6}, {BodyPart::ShoulderR, 7},
    {BodyPart::Shield, 7},
};

// Suits every skin the hero can wear.
inline constexpr std::string_view kHumanFigureTemplate = "Prefabs/Figures/Human";

// The path of the template whose skeleton a skin is drawn for.
std::string_view FigureTemplateFor(CombatSkin skin);

void RegisterFigureTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
