/*
 * Supplies small value types for vectors, colours and rectangles, plus a few scalar helpers.
 * Operations return new values, apart from the compound assignments of Vec2. Nothing checks its
 * input, and equality compares floats exactly, without a tolerance. Rect builds its overlap test
 * from Intersection and IsEmpty, so those two must agree on what an empty rectangle looks like.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    // Explicit, so a Vec2 does not silently turn into a Vec3 with z = 0.
    constexpr explicit Vec3(Vec2 v, float az = 0.0f) : x(v.x), y(v.y), z(az) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// Channels nominally run from 0 to 1 but are not clamped, so arithmetic may leave that range. The
// default is opaque white, the neutral value for operator*.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // From x at t = 0 to y at t = 1.
    static constexpr Color Mix(Color x, Color y, float t) {
        // t is not clamped here, unlike in Lerp: t = 2 goes past y by the full distance between x
        // and y.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // The target takes this colour's alpha, so mixing changes only red, green and blue.
    constexpr Color Lighter(float t) const { return Mix(*this, White().WithAlpha(a), t); }
    constexpr Color Darker(float t) const { return Mix(*this, Black().WithAlpha(a), t); }
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // Each shift brings one byte to the bottom and the mask drops the rest: 0xFF8000 gives
        // 255, 128 and 0, or about 1.0, 0.5 and 0.0. Bits above the low 24 are ignored.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vec2 p) const {
        // Left and top edges count as inside, right and bottom ones do not. With x = 0 and width =
        // 10, 0 is in and 10 is out, so a point on the border of two adjoining rectangles belongs
        // to only one.
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Zero and negative sizes are empty. Writing it as a negation makes a NaN size empty too,
    // since comparisons with NaN are false.
    constexpr bool IsEmpty() const { return !(width > 0.0f && height > 0.0f); }
    constexpr Rect Intersection(Rect o) const {
        // Rectangles that lie apart give a negative size instead of a special value: x from 0 to
        // 10 against 20 to 30 yields x = 20, width = -10, which IsEmpty reports as empty.
        return Between({std::max(x, o.x), std::max(y, o.y)},
                       {std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())});
    }
    // Sharing only an edge gives an intersection of zero width or height, which is no overlap.
    constexpr bool Overlaps(Rect o) const { return !IsEmpty() && !Intersection(o).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
};

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    // The clamp keeps the result between a and b: from 10 to 20, t = 0.25 gives 12.5 and t = 3
    // gives 20.
    return a + (b - a) * Clamp01(t);
}

}  // namespace engine
