#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = Radians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Affine Transform::LocalToParent() const {
    const Affine turn = localRotation == 0.0f ? Affine{} : Affine::Rotation(localRotation);
    return {turn.xAxis * localScale.x, turn.yAxis * localScale.y, localPosition.xy()};
}

Affine Transform::LocalToWorld() const {
    Affine map = LocalToParent();
    for (auto* p = parent(); p; p = p->parent()) map = p->LocalToParent() * map;
    return map;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 p = Rotate(scaled, localRotation) + localPosition.xy();
    if (auto* parentTransform = parent()) return parentTransform->TransformPoint(p);
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = world;
    if (auto* parentTransform = parent()) p = parentTransform->InverseTransformPoint(world);
    p = Rotate(p - localPosition.xy(), -localRotation);
    return {localScale.x != 0.0f ? p.x / localScale.x : 0.0f,
            localScale.y != 0.0f ? p.y / localScale.y : 0.0f};
}

Vec3 Transform::position() const {
    Vec2 xy = parent() ? parent()->TransformPoint(localPosition.xy()) : localPosition.xy();
    float z = localPosition.z;
    for (auto* p = parent(); p; p = p->parent()) z += p->localPosition.z;
    return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vec3 world) {
    float z = world.z;
    for (auto* p = parent(); p; p = p->parent()) z -= p->localPosition.z;
    Vec2 xy = parent() ? parent()->InverseTransformPoint(world.xy()) : world.xy();
    localPosition = {xy.x, xy.y, z};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (auto* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

float Transform::rotation() const {
    float r = localRotation;
    for (auto* p = parent(); p; p = p->parent()) r += p->localRotation;
    return r;
}

}  // namespace engine
