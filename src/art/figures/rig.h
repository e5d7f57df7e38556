#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/math.h"

namespace emberlore {

enum class FigureShape { Human, Beast, Snake, Dragon };

// Every shape has the same bones, so one set of clips moves them all. Left is the side away from the viewer.
enum class Bone {
    Spine,
    Back,
    ArmL,
    LowerArmL,
    HandL,
    Weapon,
    Hip,
    LegL,
    LowerLegL,
    FootL,
    LegR,
    LowerLegR,
    FootR,
    Head,
    ArmR,
    LowerArmR,
    HandR,
};
inline constexpr size_t kBoneCount = 17;

enum class BodyPart {
    ThighL,
    ThighR,
    ShinL,
    ShinR,
    Head,
    Back,
    UpperArmL,
    UpperArmR,
    Shield,
    ShoeL,
    ShoeR,
    ShoulderL,
    ShoulderR,
    Weapon,
    Torso,
    LowerArmL,
    LowerArmR,
};

// The names of the parts' sprites and renderers, by BodyPart.
inline constexpr std::array<std::string_view, 17> kBodyPartNames = {
    "bein_l",     "bein_r",    "fuss_l", "fuss_r",     "helm",      "nacken",
    "oberarm_l",  "oberarm_r", "schild", "schuh_l",    "schuh_r",   "schulter_l",
    "schulter_r", "schwert",   "torso",  "unterarm_l", "unterarm_r"};
inline constexpr size_t kBodyPartCount = kBodyPartNames.size();

constexpr std::string_view BodyPartName(BodyPart part) {
    return kBodyPartNames[static_cast<size_t>(part)];
}

// Figures are measured and drawn in sketch space: ten to a unit, from between the feet, y up, facing left.
inline constexpr float kSketchPerUnit = 10.0f;

// Where a shape's joints lie in its rest pose, in sketch space.
engine::Vec2 JointOf(FigureShape shape, Bone bone);
// The bone a part hangs on.
Bone BoneOf(FigureShape shape, BodyPart part);

}  // namespace emberlore
