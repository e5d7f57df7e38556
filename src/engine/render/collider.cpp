/*
 * Finds the hit areas that a circle in the world touches, a point being a circle of radius 0.
 * OverlapCircle asks each enabled collider, whose Overlaps adds its offset to the object's
 * transform and leaves the test to the shape. Boxes and polygons share one outline test, while
 * circles compare distances. The hits are then sorted by the draw order of a related renderer.
 */
#include "engine/render/collider.h"

#include <array>
#include <span>

#include "engine/render/renderer.h"

namespace engine {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Measures from the segment's point nearest the centre, found by clamping the projection to the
// two ends. A segment of no length counts as its start, which avoids dividing by zero.
bool SegmentIsWithin(Vec2 from, Vec2 to, Vec2 center, float radius) {
    const Vec2 edge = to - from;
    const float lengthSquared = Dot(edge, edge);
    const float along = lengthSquared > 0.0f ? Clamp01(Dot(center - from, edge) / lengthSquared) : 0.0f;
    const Vec2 gap = from + edge * along - center;
    return Dot(gap, gap) < radius * radius;
}

bool PolygonOverlaps(std::span<const Vec2> points, const Affine& toWorld, Vec2 center, float radius) {
    if (points.empty()) return false;
    bool inside = false;
    // Starting from the last point includes the edge that closes the outline.
    Vec2 from = toWorld.Apply(points.back());
    for (const Vec2 point : points) {
        const Vec2 to = toWorld.Apply(point);
        // Catches a circle that reaches the outline from outside; the crossing count below catches
        // one whose centre is inside.
        if (radius > 0.0f && SegmentIsWithin(from, to, center, radius)) return true;
        // A ray from an inner point crosses the outline an odd number of times.
        if ((from.y > center.y) != (to.y > center.y) &&
            center.x < from.x + (center.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

DrawOrder DrawOrderOf(const Collider* collider) {
    const GameObject& object = collider->gameObject();
    const Renderer* renderer = object.GetComponentInChildren<Renderer>();
    if (!renderer) renderer = object.GetComponentInParent<Renderer>();
    return renderer ? renderer->drawOrder() : DrawOrder{};
}

}  // namespace

bool Collider::Overlaps(Vec2 center, float radius) const {
    return ShapeOverlaps(transform().LocalToWorld() * Affine::Translation(offset), center, radius);
}

bool BoxCollider::ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const {
    static constexpr std::array<Vec2, 4> kCorners{
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    return PolygonOverlaps(kCorners, shapeToWorld * Affine::Scale(size), center, reach);
}

bool CircleCollider::ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const {
    const float scale = std::max(shapeToWorld.xAxis.Length(), shapeToWorld.yAxis.Length());
    // Strict, so a point exactly on the rim misses. A radius of 0.5 under scales of 2 and 3
    // reaches 1.5.
    return Vec2::Distance(shapeToWorld.origin, center) < radius * scale + reach;
}

bool PolygonCollider::ShapeOverlaps(const Affine& shapeToWorld, Vec2 center, float reach) const {
    return PolygonOverlaps(points, shapeToWorld, center, reach);
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius) {
    std::vector<Collider*> hits;
    for (Collider* collider : EnabledSet<Collider>::All()) {
        if (collider->Overlaps(center, radius)) hits.push_back(collider);
    }
    // Hits of equal draw order keep the order in which the set gave them.
    std::ranges::stable_sort(hits, std::greater{}, DrawOrderOf);
    return hits;
}

}  // namespace engine
