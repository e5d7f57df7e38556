#pragma once

#include "engine/core/affine.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

// Told when a transform's map to the world goes stale: the object or one above it moved, or it changed
// parents. A watcher that read the map since the last time it was told is told again at the next move.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

    virtual void WorldMoved() = 0;

protected:
    virtual ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* previous_ = nullptr;
    TransformWatcher* next_ = nullptr;
};

// Position, scale (negative x mirrors) and rotation (degrees about the view axis) relative to the parent.
// The maps to the parent and to the world are kept until the object or one above it moves.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    const Vec3& localScale() const { return localScale_; }
    float localRotation() const { return localRotation_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    void SetLocalRotation(float degrees);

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

    // A watcher watches one transform at a time and stops before either ends.
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

private:
    friend class GameObject;

    void Moved();
    // Its own map to the world and those of all below it. One that is already stale has stale ones below.
    void WorldMoved();

    GameObject& owner_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    float localRotation_ = 0.0f;
    mutable Affine toParent_;
    mutable Affine toWorld_;
    mutable bool toParentStale_ = true;
    mutable bool toWorldStale_ = true;
    TransformWatcher* watchers_ = nullptr;
};

}  // namespace engine
