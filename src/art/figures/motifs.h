#pragma once

#include "art/figures/colors.h"

// Small things that turn up on many figures.
namespace emberlore::figure_art {

// Ivory, tapering to a point along the line.
void Horn(Pen& pen, const Outline& line, float width, Color color = kBone);
// A row of triangles standing on the left of a line; a negative length puts them on its right.
void Teeth(Pen& pen, const Outline& line, int count, float length, Color color = kSnow);
// Strokes across a line: stitches, rings, belly scales.
void Rungs(Pen& pen, const Outline& line, int count, float reach, Color color = kInk);
void Studs(Pen& pen, const Outline& line, int count, float radius, Color color);
// An eye that looks left.
void RoundEye(Pen& pen, Vec2 at, float radius, Color white = kSnow);
void SlitEye(Pen& pen, Vec2 at, float radius, Color iris);
void Spark(Pen& pen, Vec2 at, float radius, Color color);
// A small skull, 20 wide at scale 1.
void SkullBadge(Pen& pen, Vec2 at, float scale);
// A leaf or feather.
void Plume(Pen& pen, Vec2 root, Vec2 tip, float width, Color color);
// A flame standing on a point, 30 tall at scale 1.
void Flame(Pen& pen, Vec2 at, float scale, Color color);
// Wings that spread up and to the right of the origin.
void BatWing(Pen& pen, Color arm, Color membrane);
void FeatherWing(Pen& pen, Color feathers, Color tips);

}  // namespace emberlore::figure_art
