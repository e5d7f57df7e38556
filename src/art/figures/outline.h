#pragma once

#include <utility>

#include "engine/paint/path.h"

namespace emberlore::figure_art {

using engine::Color;
using engine::Vec2;

// A path, which can be written as text: "M x y" starts, "L x y" draws a line, "Q cx cy x y" and
// "C ax ay bx by x y" draw curves, "Z" closes, and a command repeats while numbers follow it.
// "B x y x y ..." is a smooth, closed blob through the points.
struct Outline {
    Outline(const char* text);                                 // NOLINT: written wherever one is wanted
    Outline(engine::Path source) : path(std::move(source)) {}  // NOLINT

    engine::Path path;
};

Outline Oval(float x, float y, float radiusX, float radiusY);
Outline Disc(float x, float y, float radius);
Outline Box(float x, float y, float width, float height, float cornerRadius = 2);
// A band along an open line that tapers from one width to another, with round ends.
Outline Tube(const Outline& line, float fromWidth, float toWidth);
Outline Limb(Vec2 from, Vec2 to, float fromWidth, float toWidth);
// An oval with a ragged edge of pointed tufts.
Outline Shag(Vec2 centre, Vec2 radii, int tufts, float depth);
// An oval with an edge of round puffs.
Outline Fleece(Vec2 centre, Vec2 radii, int puffs);

// A place on an open line, with the direction to its left.
struct Station {
    Vec2 point;
    Vec2 normal;
    float progress = 0;  // 0..1
};
// Places from the start of the line to its end; each piece of the line gets the same share of them.
std::vector<Station> Stations(const Outline& line, int count);

}  // namespace emberlore::figure_art
