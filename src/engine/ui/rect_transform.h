#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };
inline constexpr std::array kAxes{Axis::Horizontal, Axis::Vertical};

constexpr float& Along(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
constexpr float Along(const Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Insets All(float d) { return {d, d, d, d}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }
    constexpr Vec2 total() const { return {left + right, bottom + top}; }
};

// Fractions of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};
}  // namespace anchor

// The rectangle of a UI object, in canvas units (y up), tied to its parent's rectangle by two anchors.
// The transform's position is that of the pivot; a change to either it or anchoredPosition carries over to
// the other. A canvas's world is the screen, in pixels.
class RectTransform final : public Component {
public:
    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 anchoredPosition;           // of the pivot, from the same fraction of the anchors' box
    Vec2 sizeDelta{100.0f, 100.0f};  // how much larger than the anchors' box
    Signal<> sizeChanged;            // raised by the layout pass that first sees a new size

    Vec2 size() const;
    // In the object's own space, whose origin is the pivot.
    Rect rect() const;
    // In the parent's space, leaving scale and rotation aside.
    Rect RectInParent() const;
    void SetSize(Axis axis, float size);
    // Anchors and pivot at one point of the parent.
    void Place(Vec2 anchorPoint, Vec2 offset, Vec2 size);
    // Fills the parent.
    void Stretch(Insets margin = {});
    void SetWorldPosition(Vec2 world);

    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners();
    // The smallest upright box around the corners.
    Rect WorldRect();
    Vec2 WorldToLocal(Vec2 world);
    bool Contains(Vec2 world) { return rect().Contains(WorldToLocal(world)); }

    // For the layout pass: writes the position to the transform and tells of a new size.
    void Commit();

private:
    RectTransform* Parent() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void SyncWithAncestors();
    void SyncPosition();

    Vec2 syncedPosition_;
    std::optional<Vec2> committedSize_;
};

}  // namespace engine::ui
