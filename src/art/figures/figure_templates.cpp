/*
 * Builds the figure templates, one for each entry in kTemplatePaths. RegisterFigureTemplates hands
 * the registry a builder per shape; BuildFigure then grows the bone tree from kBones and the
 * joints of that shape, hangs blank part renderers on it, and adds the animator and mesh combiner
 * to the root.
 */
#include "art/figures/figure_templates.h"

#include <cmath>
#include <optional>

#include "art/figures/figure_art.h"
#include "art/figures/mesh_combiner_with_callback.h"
#include "engine/core/service.h"
#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"

namespace emberlore {
namespace {

using engine::GameObject;

// By FigureShape.
constexpr std::array<std::string_view, 4> kTemplatePaths = {
    kHumanFigureTemplate, "Prefabs/Figures/Beast", "Prefabs/Figures/Snake", "Prefabs/Figures/Dragon"};

// A parent must stand in an earlier row than its children, because BuildFigure looks it up among
// the bones already made.
struct BoneRow {
    const char* name;
    std::optional<Bone> parent;
};

// By Bone. Of two parts with the same sorting order, the one on the later bone is in front.
constexpr BoneRow kBones[kBoneCount] = {
    {"SpineBone", std::nullopt},     {"BackBone", Bone::Spine},       {"ArmBone_L", Bone::Spine},
    {"LowerArmBone_L", Bone::ArmL},  {"HandBone_L", Bone::LowerArmL}, {"Schwert", Bone::HandL},
    {"HipBone", Bone::Spine},        {"LegBone_L", Bone::Hip},        {"LowerLegBone_L", Bone::LegL},
    {"FootBone_L", Bone::LowerLegL}, {"LegBone_R", Bone::Hip},        {"LowerLegBone_R", Bone::LegR},
    {"FootBone_R", Bone::LowerLegR}, {"HeadBone", Bone::Spine},       {"ArmBone_R", Bone::Spine},
    {"LowerArmBone_R", Bone::ArmR},  {"HandBone_R", Bone::LowerArmR},
};

// Weapons are drawn upright and held leaning forward.
constexpr float kWeaponLean = 18.0f;
constexpr float kTrailStartAboveGrip = 6.0f;

// Deals out phases that stay evenly spread, however many are dealt.
struct BreathingPhases {
    // Steps by the golden ratio's fraction and wraps at 1, giving about 0.618, 0.236, 0.854,
    // 0.472: each new phase falls into a wide gap left by earlier ones.
    float Next() {
        constexpr float kGoldenStep = 0.618034f;
        return last = std::fmod(last + kGoldenStep, 1.0f);
    }
    float last = 0.0f;
};

GameObject* AddChild(GameObject* parent, std::string_view name, engine::Vec2 position = {}) {
    GameObject* child = GameObject::Create(std::string(name), parent);
    child->transform().SetLocalPosition(engine::Vec3(position));
    return child;
}

void AddParts(GameObject* boneObject, FigureShape shape, Bone bone) {
    for (const auto& [part, order] : kPartOrders) {
        // The shape decides which bone carries a part, so the same part can hang elsewhere on
        // another skeleton.
        if (BoneOf(shape, part) != bone) continue;
        AddChild(boneObject, BodyPartName(part))->AddComponent<engine::SpriteRenderer>()->sortingOrder =
            order;
    }
}

void BuildFigure(GameObject& root, FigureShape shape) {
    GameObject* skeleton = AddChild(&root, "Skeleton", {0, -kFigureOriginAboveSoles});
    std::array<GameObject*, kBoneCount> bones{};
    for (size_t i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        const auto& [name, parent] = kBones[i];
        // Joints are measured from the sketch's origin, while a child's position is relative to
        // its parent, hence the difference. It holds because no bone is rotated yet at this point.
        const engine::Vec2 offset =
            JointOf(shape, bone) - (parent ? JointOf(shape, *parent) : engine::Vec2());
        bones[i] =
            AddChild(parent ? bones[static_cast<size_t>(*parent)] : skeleton, name, offset / kSketchPerUnit);
        AddParts(bones[i], shape, bone);
    }

    GameObject* weapon = bones[static_cast<size_t>(Bone::Weapon)];
    weapon->transform().SetLocalRotation(kWeaponLean);
    // These names are part of kTrailEndPointPath, so both must change together. The trail is a
    // child of the weapon and leans with it.
    AddChild(AddChild(weapon, "X-WeaponTrail", {0, kTrailStartAboveGrip}), "EndPoint");

    root.AddComponent<engine::Animator>("Animators/Figure")->loopPhase =
        engine::Service<BreathingPhases>().Next();
    root.AddComponent<MeshCombinerWithCallback>();
}

}  // namespace

std::string_view FigureTemplateFor(CombatSkin skin) {
    return kTemplatePaths[static_cast<size_t>(FigureShapeOf(skin))];
}

void RegisterFigureTemplates(engine::TemplateRegistry& templates) {
    for (size_t i = 0; i < kTemplatePaths.size(); ++i) {
        // The index is captured by value, so the builder still has its own shape when it runs
        // after the loop has moved on.
        templates.Register(std::string(kTemplatePaths[i]),
                           [i](GameObject& root) { BuildFigure(root, static_cast<FigureShape>(i)); });
    }
}

}  // namespace emberlore
