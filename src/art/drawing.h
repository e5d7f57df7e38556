#pragma once

#include <cstdint>
#include <initializer_list>

#include "art/palette.h"
#include "engine/paint/painter.h"
#include "engine/paint/picture_library.h"

// The house style: outlined shapes that are lit from the top left.
namespace emberlore::art {

using engine::Brush;
using engine::Color;
using engine::Painter;
using engine::Path;
using engine::Rect;
using engine::Vec2;

inline constexpr float kOutline = 2.5f;

// Numbers that look random but give the same picture in every run.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}

    float Between(float low, float high);
    Vec2 Within(Rect area);

private:
    uint32_t state_;
};

struct Disc {
    Vec2 centre;
    float radius;
};

// A picture of what the drawing puts inside the bounds. Its pivot is the drawing's origin.
engine::Picture Framed(Rect bounds, std::function<void(Painter&)> draw);
// A square picture with the same unstretched border on every side.
engine::Picture SlicedSquare(int side, float border, std::function<void(Painter&)> draw);

// The point at a distance from the origin, in degrees clockwise from the x axis.
Vec2 Polar(float degrees, float distance);
// The rectangle of the whole picture, less a margin on every side.
Rect Inside(const Painter& p, float margin);

// With one point straight up.
Path Star(Vec2 centre, float outerRadius, float innerRadius, int points);
// Overlapping discs as one shape: a tree's crown, a cloud.
Path Puffs(std::initializer_list<Disc> discs);
// A tongue of fire or a leaf that stands on foot; its tip leans to the side by lean.
Path Tongue(Vec2 foot, float width, float height, float lean = 0.0f);

Brush Vertical(float top, float bottom, Color upper, Color lower);
// Turns a colour towards warm light or cool shade, which keeps it livelier than white or black would.
Color Lit(Color color, float amount);
Color Shaded(Color color, float amount);

// Fills the path inside an outline. Overlapping parts of the path share one outline.
void Inked(Painter& p, const Path& path, const Brush& fill, float outline = kOutline);
// An outlined shape that is lighter at its top left and darker at its bottom right.
void Form(Painter& p, const Path& path, Color color, float outline = kOutline);
// An outlined thick line.
void Rod(Painter& p, const Path& path, const Brush& fill, float width, float outline = kOutline);
// An ellipse that fades out towards its rim.
void Glow(Painter& p, Vec2 centre, Vec2 radii, Color color);
// The patch of shade under something that stands at the origin.
void GroundShadow(Painter& p, float radius);
// Runs the drawing as it is and mirrored about x = 0.
void BothSides(Painter& p, const Painter::Drawing& draw);
// Runs the drawing in each corner of the picture, with x and y pointing inwards.
void InCorners(Painter& p, const Painter::Drawing& draw);
// Darkens the inside of a frame towards its edge.
void InnerShade(Painter& p, const Path& frame, Color color, float depth);

}  // namespace emberlore::art
