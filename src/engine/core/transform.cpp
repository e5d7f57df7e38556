/*
 * Keeps an object's place relative to its parent and derives its place in the world. A setter
 * marks the cached maps stale, here and in the children, and tells the watchers; a map is rebuilt
 * when it is next asked for. The point conversions and the world position, scale and rotation walk
 * up the parents from the local values instead of using those maps.
 */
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

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value leaves the maps fresh and the watchers undisturbed.
    if (position == localPosition_) return;
    localPosition_ = position;
    Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Moved();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    Moved();
}

void Transform::Moved() {
    toParentStale_ = true;
    WorldMoved();
}

void Transform::WorldMoved() {
    if (toWorldStale_) return;
    toWorldStale_ = true;
    for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->next_) watcher->WorldMoved();
    for (const auto& child : owner_.children()) child->transform().WorldMoved();
}

// The links live in the watcher itself, so nothing is allocated here, and the newest watcher is
// told first.
void Transform::Watch(TransformWatcher& watcher) {
    watcher.previous_ = nullptr;
    watcher.next_ = watchers_;
    if (watchers_) watchers_->previous_ = &watcher;
    watchers_ = &watcher;
}

void Transform::Unwatch(TransformWatcher& watcher) {
    // Neither the head of the list nor a watcher outside it has a previous_, so the head is told
    // apart by comparing it with watchers_.
    if (watcher.previous_) {
        watcher.previous_->next_ = watcher.next_;
    } else if (watchers_ == &watcher) {
        watchers_ = watcher.next_;
    } else {
        return;  // not watching this one
    }
    if (watcher.next_) watcher.next_->previous_ = watcher.previous_;
    watcher.previous_ = watcher.next_ = nullptr;
}

Affine Transform::LocalToParent() const {
    if (toParentStale_) {
        const Affine turn = localRotation_ == 0.0f ? Affine{} : Affine::Rotation(localRotation_);
        toParent_ = {turn.xAxis * localScale_.x, turn.yAxis * localScale_.y, localPosition_.xy()};
        toParentStale_ = false;
    }
    return toParent_;
}

Affine Transform::LocalToWorld() const {
    if (toWorldStale_) {
        const Transform* above = parent();
        // Asking the parent refreshes the maps above as well, which is what lets WorldMoved stop
        // at a stale one.
        toWorld_ = above ? above->LocalToWorld() * LocalToParent() : LocalToParent();
        toWorldStale_ = false;
    }
    return toWorld_;
}

// Scales, turns, then shifts, at each level. With scale (2, 1), rotation 90 and position (5, 0),
// the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 p = Rotate(scaled, localRotation_) + localPosition_.xy();
    if (auto* parentTransform = parent()) return parentTransform->TransformPoint(p);
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = world;
    // The outermost parent is undone first, the reverse of TransformPoint.
    if (auto* parentTransform = parent()) p = parentTransform->InverseTransformPoint(world);
    p = Rotate(p - localPosition_.xy(), -localRotation_);
    // A scale of 0 flattens its axis and has no inverse, so that coordinate comes back as 0.
    return {localScale_.x != 0.0f ? p.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? p.y / localScale_.y : 0.0f};
}

Vec3 Transform::position() const {
    Vec2 xy = parent() ? parent()->TransformPoint(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    for (auto* p = parent(); p; p = p->parent()) z += p->localPosition_.z;
    return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vec3 world) {
    float z = world.z;
    // Depths simply add up in position(), untouched by scale or rotation, so they are subtracted
    // here: world z 5 below a parent at z 2 is stored as 3.
    for (auto* p = parent(); p; p = p->parent()) z -= p->localPosition_.z;
    Vec2 xy = parent() ? parent()->InverseTransformPoint(world.xy()) : world.xy();
    SetLocalPosition({xy.x, xy.y, z});
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (auto* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

float Transform::rotation() const {
    float r = localRotation_;
    // The sum is not wrapped: 270 below a parent at 180 gives 450.
    for (auto* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

}  // namespace engine
