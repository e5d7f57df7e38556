#pragma once

#include "engine/core/math.h"

namespace engine {

// A 2D affine map: a point p goes to xAxis * p.x + yAxis * p.y + origin. (a * b) applies b first.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    static constexpr Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static constexpr Affine Scale(Vec2 factors) { return {{factors.x, 0.0f}, {0.0f, factors.y}, {}}; }
    // Counter-clockwise.
    static Affine Rotation(float degrees) {
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {{cos, sin}, {-sin, cos}, {}};
    }
    // Takes the unit square to the rectangle.
    static constexpr Affine Onto(Rect rect) {
        return {{rect.width, 0.0f}, {0.0f, rect.height}, {rect.x, rect.y}};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(Rect rect) const {
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return Rect::Around(Apply(rect.center()), size);
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A map that flattens the plane has no inverse; it gives the one that takes everything to zero.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0.0f) return Scale({});
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    constexpr Affine operator*(const Affine& first) const {
        return {ApplyToVector(first.xAxis), ApplyToVector(first.yAxis), Apply(first.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
