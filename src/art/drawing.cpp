/*
 * Builds the shapes, brushes and outlined fills from which pictures are drawn. Path builders such
 * as Star and Tongue return bare outlines; Inked and Rod then lay down ink first and colour over
 * it, and that order is what leaves a line round the shape. Form goes through BoundsOf, Lit and
 * Shaded to place its gradient and ends in Inked. Framed and SlicedSquare wrap a drawing in an
 * engine::Picture that carries it along. Scatter alone keeps state between calls.
 */
#include "art/drawing.h"

#include <limits>

namespace emberlore::art {
namespace {

constexpr Color kSunlight = Color::Hex(0xFFF8D8);
constexpr Color kShade = Color::Hex(0x241832);

// Takes in the segments' ends and, for a cubic, its halfway point, so a curve that bulges most
// elsewhere can stick out of the result. Form just spreads a gradient over the box and can live
// with that.
Rect BoundsOf(const Path& path) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high = -low;
    const auto include = [&](Vec2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    Vec2 from;
    for (const Path::Segment& segment : path.segments()) {
        if (segment.kind == Path::Segment::Kind::Close) continue;
        if (segment.kind == Path::Segment::Kind::Cubic) {
            // The cubic at its middle: from (0, 0) to (8, 0) with controls (0, 8) and (8, 8) this
            // is (4, 6).
            const Vec2 halfway = (from + segment.end + (segment.control1 + segment.control2) * 3) / 8;
            include(halfway);
        }
        include(segment.end);
        from = segment.end;
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

float Scatter::Between(float low, float high) {
    // Each call moves the state on, so a seed repeats its picture only while the calls keep their
    // order. Unsigned overflow wraps, which the steps rely on.
    state_ = state_ * 1664525u + 1013904223u;
    const uint32_t mixed = (state_ ^ (state_ >> 15)) * 2246822519u;
    return engine::Lerp(low, high, static_cast<float>(mixed >> 16) / 65535.0f);
}

Vec2 Scatter::Within(Rect area) {
    return {Between(area.x, area.x + area.width), Between(area.y, area.y + area.height)};
}

engine::Picture Framed(Rect bounds, std::function<void(Painter&)> draw) {
    // Bounds of {-50, -100, 100, 125} give the origin (50, 100) and the pivot (0.5, 0.2), since
    // the pivot counts y from the bottom. Neither side may be 0, as both are divisors.
    const Vec2 origin{-bounds.x, -bounds.y};
    return {.width = static_cast<int>(bounds.width),
            .height = static_cast<int>(bounds.height),
            .pivot = {origin.x / bounds.width, 1 - origin.y / bounds.height},
            .draw = [origin, draw = std::move(draw)](Painter& p) { p.At(origin, [&] { draw(p); }); }};
}

Vec2 Polar(float degrees, float distance) {
    return Vec2{std::cos(engine::Radians(degrees)), std::sin(engine::Radians(degrees))} * distance;
}

Rect Inside(const Painter& p, float margin) {
    return {margin, margin, p.size().x - 2 * margin, p.size().y - 2 * margin};
}

Path Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    Path star;
    for (int i = 0; i < 2 * points; ++i) {
        const float degrees = -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        star.LineTo(centre + Polar(degrees, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return star.Close();
}

Path Puffs(std::initializer_list<Disc> discs) {
    Path puffs;
    for (const Disc& disc : discs) puffs.Append(Path::Circle(disc.centre, disc.radius));
    return puffs;
}

Path Tongue(Vec2 foot, float width, float height, float lean) {
    const auto at = [&](float x, float y) { return foot + Vec2{x * width, -y * height}; };
    return Path()
        .MoveTo(foot)
        .CubicTo(at(-0.8f, 0), at(-0.55f, 0.55f), at(0, 1) + Vec2{lean, 0})
        .CubicTo(at(0.3f, 0.6f), at(0.95f, 0.05f), foot)
        .Close();
}

Brush Vertical(float top, float bottom, Color upper, Color lower) {
    return Brush::Linear({0, top}, {0, bottom}, upper, lower);
}

Color Lit(Color color, float amount) {
    return Color::Mix(color, kSunlight.WithAlpha(color.a), amount);
}

Color Shaded(Color color, float amount) {
    return Color::Mix(color, kShade.WithAlpha(color.a), amount);
}

void Inked(Painter& p, const Path& path, const Brush& fill, float outline) {
    // The stroke is centred on the path, so it needs twice the width: the fill hides the inner
    // half, along with any lines where parts of the path overlap.
    p.Stroke(path, palette::kInk, 2 * outline);
    p.Fill(path, fill);
}

void Form(Painter& p, const Path& path, Color color, float outline) {
    const Rect box = BoundsOf(path);
    // A box of 80 by 40 gives (10, 20). The shorter side sets the slant, so a wide shape is still
    // lit mostly from above.
    const Vec2 reach{std::min(box.width, box.height) * 0.25f, box.height * 0.5f};
    Inked(p, path,
          Brush::Linear(box.center() - reach, box.center() + reach,
                        {{0, Lit(color, 0.25f)}, {0.5f, color}, {1, Shaded(color, 0.25f)}}),
          outline);
}

void Rod(Painter& p, const Path& path, const Brush& fill, float width, float outline) {
    p.Stroke(path, palette::kInk, width + 2 * outline);
    p.Stroke(path, fill, width);
}

void Glow(Painter& p, Vec2 centre, Vec2 radii, Color color) {
    p.At(centre, radii, 0, [&] {
        p.Fill(Path::Circle({}, 1),
               Brush::Radial({}, 1,
                             {{0, color}, {0.5f, color.WithAlpha(color.a * 0.4f)}, {1, color.WithAlpha(0)}}));
    });
}

void GroundShadow(Painter& p, float radius) {
    p.Fill(Path::Ellipse({radius * 0.15f, 0}, {radius, radius * 0.32f}), kShade.WithAlpha(0.22f));
}

void BothSides(Painter& p, const Painter::Drawing& draw) {
    draw();
    p.At({}, {-1, 1}, 0, draw);
}

void InCorners(Painter& p, const Painter::Drawing& draw) {
    for (const float x : {0.0f, 1.0f}) {
        for (const float y : {0.0f, 1.0f}) {
            // The scale is 1 at the near sides and -1 at the far ones, so (10, 10) lands 10 inside
            // both edges in every corner.
            p.At({x * p.size().x, y * p.size().y}, {1 - 2 * x, 1 - 2 * y}, 0, draw);
        }
    }
}

void InnerShade(Painter& p, const Path& frame, Color color, float depth) {
    constexpr int kSteps = 8;
    p.Clipped(frame, [&] {
        for (int i = 1; i <= kSteps; ++i) {
            // Clipping leaves the inner half of each stroke. With a depth of 16 they reach 2, 4
            // and so on up to 16 pixels inwards, so all eight layers pile up at the edge and one
            // remains at the full depth.
            p.Stroke(frame, color.WithAlpha(color.a / kSteps), 2 * depth * static_cast<float>(i) / kSteps);
        }
    });
}

engine::Picture SlicedSquare(int side, float border, std::function<void(Painter&)> draw) {
    return {
        .width = side, .height = side, .border = {border, border, border, border}, .draw = std::move(draw)};
}

}  // namespace emberlore::art
