/*
 * Paints the thumb, the touch ring and four round move icons for the combat lessons, and registers
 * each under its name in the picture library. The painters work in pixels from the top left
 * corner, placing shapes by fractions of the side constants, and the icons share one wooden disc
 * as their ground. Registering hands over the painter functions; nothing is drawn until one is
 * called with a Painter.
 */
#include "art/lesson_pictures.h"

#include "art/drawing.h"
#include "art/palette.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

constexpr int kThumbWidth = 128;
constexpr int kThumbHeight = 192;
constexpr int kRingSide = 128;
constexpr int kIconSide = 192;

constexpr Color kSkin = Color::Hex(0xE9B48A);
constexpr Color kSkinShade = Color::Hex(0xC98C63);
constexpr Color kNail = Color::Hex(0xF7DCCB);

// Picture space runs downwards: y grows towards the tip.
void Thumb(Painter& p) {
    const float w = kThumbWidth;
    const float h = kThumbHeight;
    // The corner radius of 0.3 w is half the width of 0.6 w, so both ends come out as half
    // circles: 76.8 pixels wide, rounded by 38.4.
    const Path thumb = Path::Rectangle(Rect{0.2f * w, 0.04f * h, 0.6f * w, 0.9f * h}, 0.3f * w);
    p.Fill(thumb, Brush::Linear({0.2f * w, 0}, {0.8f * w, 0}, kSkin, kSkinShade));
    const Path nail = Path::Rectangle(Rect{0.3f * w, 0.6f * h, 0.4f * w, 0.27f * h}, 0.16f * w);
    p.Fill(nail, kNail);
    p.Stroke(nail, kSkinShade, 3.0f);
    // The knuckle's crease.
    p.Stroke(Path::Line({0.3f * w, 0.42f * h}, {0.7f * w, 0.42f * h}), kSkinShade, 4.0f);
    // Outlined last, so that the ink lies over the edge of the skin's fill.
    p.Stroke(thumb, palette::kInk, 5.0f);
}

void TouchRing(Painter& p) {
    const float c = kRingSide / 2.0f;
    // The radius is about 50 of a half side of 64, which leaves 14 pixels for the outer part of
    // the stroke.
    p.Stroke(Path::Circle({c, c}, c * 0.78f), palette::kCream.WithAlpha(0.9f), 8.0f);
    p.Stroke(Path::Circle({c, c}, c * 0.5f), palette::kCream.WithAlpha(0.5f), 5.0f);
}

void IconGround(Painter& p) {
    const float c = kIconSide / 2.0f;
    // The radius of 88.3 leaves 7.7 pixels to the picture's edge, room for the outer half of the
    // golden rim.
    const Path disc = Path::Circle({c, c}, c * 0.92f);
    p.Fill(disc, Brush::Radial({c * 0.8f, c * 0.7f}, c, palette::kWood.Lighter(0.2f), palette::kDarkWood));
    p.Stroke(disc, palette::kGold, 7.0f);
}

void AttackIcon(Painter& p) {
    IconGround(p);
    const float s = kIconSide;
    // A sword from the lower left to the upper right.
    const Path blade = Path::Polygon({{0.36f * s, 0.6f * s},
                                      {0.72f * s, 0.22f * s},
                                      {0.8f * s, 0.2f * s},
                                      {0.78f * s, 0.28f * s},
                                      {0.42f * s, 0.66f * s}});
    Inked(p, blade, palette::kSteel, 4.0f);
    // The guard follows the blade because it covers both of the blade's lower corners.
    Inked(p,
          Path::Polygon(
              {{0.28f * s, 0.54f * s}, {0.33f * s, 0.5f * s}, {0.5f * s, 0.67f * s}, {0.46f * s, 0.72f * s}}),
          palette::kGold, 4.0f);
    Inked(p,
          Path::Polygon(
              {{0.38f * s, 0.66f * s}, {0.42f * s, 0.7f * s}, {0.28f * s, 0.84f * s}, {0.24f * s, 0.8f * s}}),
          palette::kDarkWood, 4.0f);
}

void BlockIcon(Painter& p) {
    IconGround(p);
    const float s = kIconSide;
    Path shield;
    shield.MoveTo({0.5f * s, 0.2f * s})
        .LineTo({0.76f * s, 0.28f * s})
        .CubicTo({0.76f * s, 0.56f * s}, {0.66f * s, 0.72f * s}, {0.5f * s, 0.82f * s})
        .CubicTo({0.34f * s, 0.72f * s}, {0.24f * s, 0.56f * s}, {0.24f * s, 0.28f * s})
        .Close();
    Inked(p, shield, palette::kSteel, 5.0f);
    p.Stroke(Path::Line({0.5f * s, 0.26f * s}, {0.5f * s, 0.74f * s}), palette::kRed, 10.0f);
    p.Stroke(Path::Line({0.3f * s, 0.42f * s}, {0.7f * s, 0.42f * s}), palette::kRed, 10.0f);
}

void DodgeIcon(Painter& p) {
    IconGround(p);
    const float s = kIconSide;
    // A swift step back: an arrow bending to the left, with the lines of its speed.
    Path arc;
    arc.MoveTo({0.74f * s, 0.64f * s}).QuadTo({0.56f * s, 0.3f * s}, {0.34f * s, 0.42f * s});
    p.Stroke(arc, palette::kCream, 14.0f);
    // The head hides the blunt end of the arc at (0.34, 0.42), so it has to be painted after it.
    Inked(p, Path::Polygon({{0.22f * s, 0.48f * s}, {0.38f * s, 0.32f * s}, {0.42f * s, 0.54f * s}}),
          palette::kCream, 4.0f);
    for (int line = 0; line < 3; ++line) {
        const float y = (0.62f + 0.07f * static_cast<float>(line)) * s;
        p.Stroke(Path::Line({0.5f * s, y}, {0.66f * s, y}), palette::kGold, 6.0f);
    }
}

void PotionIcon(Painter& p) {
    IconGround(p);
    const float s = kIconSide;
    Path flask;
    flask.MoveTo({0.44f * s, 0.24f * s})
        .LineTo({0.56f * s, 0.24f * s})
        .LineTo({0.56f * s, 0.4f * s})
        .CubicTo({0.8f * s, 0.48f * s}, {0.76f * s, 0.8f * s}, {0.5f * s, 0.8f * s})
        .CubicTo({0.24f * s, 0.8f * s}, {0.2f * s, 0.48f * s}, {0.44f * s, 0.4f * s})
        .Close();
    // The gradient starts at 0.4, where the neck meets the belly, and ends at the flask's bottom.
    Inked(
        p, flask,
        Brush::Linear({0, 0.4f * s}, {0, 0.8f * s}, palette::kRed.Lighter(0.25f), palette::kRed.Darker(0.3f)),
        5.0f);
    // The cork reaches down to 0.25 while the flask's mouth is at 0.24, so it overlaps the neck by
    // about 2 pixels and closes it.
    Inked(p, Path::Rectangle(Rect{0.42f * s, 0.16f * s, 0.16f * s, 0.09f * s}, 3.0f), palette::kWood, 4.0f);
    p.Fill(Path::Circle({0.42f * s, 0.56f * s}, 0.05f * s), palette::kCream.WithAlpha(0.7f));
}

// The side must be the constant that the painter itself measures with, since these painters do not
// ask p for its size.
engine::Picture Square(int side, void (*draw)(Painter&)) {
    return engine::Picture{.width = side, .height = side, .draw = draw};
}

}  // namespace

void RegisterLessonPictures() {
    engine::Pictures().Register(lesson_pictures::kThumb,
                                engine::Picture{.width = kThumbWidth, .height = kThumbHeight, .draw = Thumb});
    engine::Pictures().Register(lesson_pictures::kTouchRing, Square(kRingSide, TouchRing));
    engine::Pictures().Register(lesson_pictures::kAttackIcon, Square(kIconSide, AttackIcon));
    engine::Pictures().Register(lesson_pictures::kBlockIcon, Square(kIconSide, BlockIcon));
    engine::Pictures().Register(lesson_pictures::kDodgeIcon, Square(kIconSide, DodgeIcon));
    engine::Pictures().Register(lesson_pictures::kPotionIcon, Square(kIconSide, PotionIcon));
}

}  // namespace emberlore::art
