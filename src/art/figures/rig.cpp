#include "art/figures/rig.h"

namespace emberlore {
namespace {

// By Bone, then by FigureShape.
// clang-format off
constexpr engine::Vec2 kJoints[kBoneCount][4] = {
    // Human      Beast       Snake       Dragon
    {{0, 70},    {20, 80},   {0, 30},    {15, 60}},    // Spine
    {{10, 128},  {74, 96},   {55, 25},   {25, 120}},   // Back
    {{-24, 120}, {-38, 76},  {-20, 110}, {-26, 104}},  // ArmL
    {{-42, 100}, {-42, 40},  {-38, 96},  {-48, 88}},   // LowerArmL
    {{-62, 94},  {-42, 14},  {-54, 98},  {-68, 94}},   // HandL
    {{-62, 94},  {-42, 14},  {-54, 98},  {-68, 94}},   // Weapon
    {{0, 70},    {20, 80},   {0, 30},    {15, 60}},    // Hip
    {{-14, 66},  {40, 76},   {-10, 30},  {-14, 52}},   // LegL
    {{-18, 40},  {46, 40},   {-10, 20},  {-26, 30}},   // LowerLegL
    {{-18, 16},  {40, 14},   {-10, 10},  {-22, 14}},   // FootL
    {{14, 66},   {62, 76},   {10, 30},   {36, 54}},    // LegR
    {{18, 40},   {72, 40},   {10, 20},   {32, 30}},    // LowerLegR
    {{20, 16},   {68, 14},   {10, 10},   {38, 14}},    // FootR
    {{-2, 136},  {-40, 108}, {-12, 150}, {-18, 160}},  // Head
    {{26, 120},  {-14, 76},  {10, 105},  {8, 104}},    // ArmR
    {{40, 98},   {-12, 40},  {-4, 86},   {-2, 80}},    // LowerArmR
    {{36, 76},   {-16, 14},  {-22, 84},  {-24, 78}},   // HandR
};
// clang-format on

// By BodyPart.
constexpr Bone kPartBones[kBodyPartCount] = {
    Bone::LegL, Bone::LegR,   Bone::LowerLegL, Bone::LowerLegR, Bone::Head,     Bone::Back,
    Bone::ArmL, Bone::ArmR,   Bone::HandR,     Bone::FootL,     Bone::FootR,    Bone::ArmL,
    Bone::ArmR, Bone::Weapon, Bone::Spine,     Bone::LowerArmL, Bone::LowerArmR};

}  // namespace

engine::Vec2 JointOf(FigureShape shape, Bone bone) {
    return kJoints[static_cast<size_t>(bone)][static_cast<size_t>(shape)];
}

Bone BoneOf(FigureShape shape, BodyPart part) {
    // A snake's coils, behind and before its neck, lie still when the limbs of others would swing.
    const bool isCoil =
        shape == FigureShape::Snake && (part == BodyPart::ThighL || part == BodyPart::ShoulderR);
    return isCoil ? Bone::Hip : kPartBones[static_cast<size_t>(part)];
}

}  // namespace emberlore
