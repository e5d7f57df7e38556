#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/paint/path.h"
#include "engine/render/texture.h"

struct _cairo;

namespace engine {

// A flat colour or a gradient.
struct Brush {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        float offset;  // 0..1 along the gradient
        Color color;
    };

    Brush(Color color) : stops{{0.0f, color}} {}  // NOLINT: a colour is a brush
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Brush Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
    static Brush Radial(Vec2 centre, float radius, std::vector<Stop> stops);
    static Brush Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return Radial(centre, radius, {{0, inner}, {1, outer}});
    }

    Kind kind = Kind::Solid;
    Vec2 from;
    Vec2 to;
    std::vector<Stop> stops;
};

// Draws anti-aliased vector shapes into a bitmap. The origin is the top left corner and y points down.
class Painter {
public:
    using Drawing = std::function<void()>;

    explicit Painter(Bitmap& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Vec2 size() const { return {static_cast<float>(target_.width), static_cast<float>(target_.height)}; }

    void FillAll(const Brush& brush);
    void Fill(const Path& path, const Brush& brush);
    // With round ends and corners.
    void Stroke(const Path& path, const Brush& brush, float width);
    // Fills the path and draws its outline.
    void Shape(const Path& path, const Brush& fill, Color outline, float outlineWidth);
    // Makes the inside of the path transparent again.
    void Erase(const Path& path);

    // Runs the drawing with the origin moved to a point, turned clockwise and scaled (negative mirrors).
    void At(Vec2 origin, const Drawing& draw) { At(origin, {1, 1}, 0, draw); }
    void At(Vec2 origin, float scale, const Drawing& draw) { At(origin, {scale, scale}, 0, draw); }
    void At(Vec2 origin, Vec2 scale, float degrees, const Drawing& draw);
    // Runs the drawing so that it only shows inside the path.
    void Clipped(const Path& path, const Drawing& draw);
    // Runs the drawing as one translucent layer: its shapes do not shine through each other.
    void Translucent(float opacity, const Drawing& draw);

    // Lightens and darkens every painted pixel by up to amount (0..1), the same way for the same seed.
    void Grain(float amount, uint32_t seed = 1);

private:
    void Trace(const Path& path);
    void Use(const Brush& brush);

    Bitmap& target_;
    _cairo* context_;
};

}  // namespace engine
