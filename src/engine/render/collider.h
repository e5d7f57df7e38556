#pragma once

#include <vector>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/enabled_set.h"

namespace engine {

// A hit area in the world, given in its object's own units.
class Collider : public Component {
public:
    Vec2 offset;

    // Whether the area comes within radius of a world point.
    bool Overlaps(Vec2 center, float radius = 0.0f) const;

private:
    virtual bool ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float radius) const = 0;

    void OnEnable() final { membership_.Join(*this); }
    void OnDisable() final { membership_.Leave(); }

    EnabledSet<Collider>::Membership membership_;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1.0f, 1.0f};

private:
    bool ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const override;
};

// Stays round under an uneven scale, by taking the larger factor.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

private:
    bool ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const override;
};

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;  // the outline in either direction; it need not be convex

private:
    bool ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const override;
};

// The enabled colliders that reach into a circle of the world, the one drawn topmost first. A collider ranks
// as the renderer on its object, or else the first one below it, or else the nearest one above it.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius);
inline std::vector<Collider*> OverlapPoint(Vec2 point) {
    return OverlapCircle(point, 0.0f);
}

}  // namespace engine
