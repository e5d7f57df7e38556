#pragma once

#include "engine/core/affine.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, scale (negative x mirrors) and rotation (degrees about the view axis) relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    float localRotation = 0.0f;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
