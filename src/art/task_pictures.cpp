/*
 * Builds a set of small icons from simple shapes and registers each one under the path by which it
 * is looked up. An icon is a plain function that paints in y-down coordinates, and order matters
 * inside it, because later shapes cover earlier ones. RegisterTaskPictures pairs paths with
 * functions in one table and frames them all with the same bounds, so a new icon needs a function
 * and a row there.
 */
#include "art/task_pictures.h"

#include <utility>

#include "art/drawing.h"
#include "art/pictures.h"

// Drawn around the origin, as the other icons are.
namespace emberlore::art {
namespace {

// Runs from -80 to 80 both ways. Shapes and their outlines have to end within it: the shield's
// point at 66 leaves 14 units less half its outline.
constexpr Rect kIconBounds{-80, -80, 160, 160};
constexpr float kBold = 4.5f;

// The hero's level: a medal on its ribbon.
void Medal(Painter& p) {
    // The ribbons come first because the disc, from y -22 to 66, has to hide their ends at -8.
    Form(p, Path::Polygon({{-34, -66}, {-8, -66}, {14, -8}, {-12, -8}}), palette::kBlue, kBold);
    Form(p, Path::Polygon({{34, -66}, {8, -66}, {-14, -8}, {12, -8}}), palette::kRed, kBold);
    Form(p, Path::Circle({0, 22}, 44), palette::kGold, kBold);
    p.Fill(Star({0, 22}, 28, 12, 5), Shaded(palette::kGold, 0.3f));
}

// The strongest habits: an oak leaf that has grown big.
void Oak(Painter& p) {
    Rod(p, Path().MoveTo({0, 66}).QuadTo({4, 20}, {0, -50}), palette::kDarkWood, 8, kBold);
    Form(p, Tongue({0, 40}, 96, 118), palette::kGreen, kBold);
    // A vein starts on the midrib 14 units lower than it ends: for y = -30 it runs from (0, -16)
    // to (24, -30).
    for (const float y : {-30.0f, -4.0f, 22.0f})
        BothSides(p, [&] { p.Stroke(Path::Line({0, y + 14}, {24, y}), Shaded(palette::kGreen, 0.35f), 4); });
    p.Stroke(Path::Line({0, 46}, {0, -60}), Shaded(palette::kGreen, 0.35f), 4);
}

void Dumbbell(Painter& p) {
    Rod(p, Path::Line({-40, 0}, {40, 0}), palette::kSteel, 12, kBold);
    BothSides(p, [&] {
        // The inner plate spans x 34 to 52, so it covers the end of the bar at 40; the outer plate
        // begins where it stops.
        Form(p, Path::Rectangle({34, -40, 18, 80}, 6), palette::kDarkWood, kBold);
        Form(p, Path::Rectangle({52, -28, 14, 56}, 5), palette::kDarkWood, kBold);
    });
}

void Hammer(Painter& p) {
    p.At({}, {1, 1}, -35, [&] {
        Rod(p, Path::Line({0, -30}, {0, 66}), palette::kWood, 14, kBold);
        Form(p, Path::Rectangle({-48, -62, 96, 36}, 6), palette::kSteel, kBold);
    });
}

void Book(Painter& p) {
    BothSides(p, [&] {
        Form(p, Path::Polygon({{0, -40}, {60, -54}, {60, 40}, {0, 54}}), palette::kParchment, kBold);
        // The lines climb 8 over 34 units, nearly the slope of the page's upper edge, 14 over 60,
        // so they look parallel to it.
        for (const float y : {-24.0f, -4.0f, 16.0f})
            p.Stroke(Path::Line({14, y}, {48, y - 8}), palette::kFadedInk, 4);
    });
    Form(p, Path::Rectangle({-6, -44, 12, 102}, 4), palette::kRed, 3);
}

void House(Painter& p) {
    Form(p, Path::Rectangle({-46, -8, 92, 66}), palette::kParchment, kBold);
    Form(p, Path::Polygon({{-64, -4}, {0, -62}, {64, -4}}), palette::kRed, kBold);
    Form(p, Path::Rectangle({-14, 18, 28, 40}, 3), palette::kWood, 3);
    Form(p, Path::Rectangle({22, 4, 16, 16}), palette::kBlue, 3);
}

void Apple(Painter& p) {
    Rod(p, Path().MoveTo({0, -28}).QuadTo({-2, -48}, {8, -64}), palette::kDarkWood, 7, kBold);
    // Two circles of radius 42 whose centres lie 44 apart: the top is at -32 over each centre and
    // dips to about -26 between them.
    Form(p, Puffs({{{-22, 10}, 42}, {{22, 10}, 42}}), palette::kRed, kBold);
    p.At({22, -50}, {1, 1}, 30, [&] { Form(p, Tongue({}, 22, 40), palette::kGreen, 3); });
    p.Stroke(Path().MoveTo({-44, -2}).QuadTo({-44, -22}, {-28, -28}), Color::White().WithAlpha(0.7f), 6);
}

void Sword(Painter& p) {
    p.At({}, {1, 1}, 45, [&] {
        Form(p, Path::Polygon({{-9, 20}, {-9, -52}, {0, -70}, {9, -52}, {9, 20}}), palette::kSteel, kBold);
        Form(p, Path::Rectangle({-32, 20, 64, 12}, 5), palette::kGold, kBold);
        Rod(p, Path::Line({0, 34}, {0, 58}), palette::kWood, 11, kBold);
        Form(p, Path::Circle({0, 64}, 8), palette::kGold, 3);
    });
}

void Flame(Painter& p) {
    Form(p, Tongue({0, 64}, 104, 134, -10), palette::kEmber, kBold);
    Form(p, Tongue({2, 64}, 52, 74, 8), palette::kGold, 3);
}

void Bolt(Painter& p) {
    Form(p, Path::Polygon({{12, -70}, {-40, 8}, {-4, 8}, {-18, 70}, {40, -14}, {4, -14}}), palette::kGold,
         kBold);
}

void Shield(Painter& p) {
    const Path shield = Path()
                            .MoveTo({-52, -54})
                            .LineTo({52, -54})
                            .CubicTo({54, 10}, {30, 46}, {0, 66})
                            .CubicTo({-30, 46}, {-54, 10}, {-52, -54})
                            .Close();
    Form(p, shield, palette::kBlue, kBold);
    Rod(p, Path::Line({0, -48}, {0, 56}), palette::kSteel, 10, 3);
    Rod(p, Path::Line({-46, -14}, {46, -14}), palette::kSteel, 10, 3);
}

}  // namespace

void RegisterTaskPictures() {
    using Draw = void (*)(Painter&);
    // Four skill trees are listed although kSkilltrees has five entries: the fifth is
    // icon_pictures::kHeart, a path that belongs to the icon pictures, not to this table.
    const std::pair<const char*, Draw> kIcons[] = {
        {task_pictures::kOverview, Medal},      {task_pictures::kStrongHabits, Oak},
        {task_pictures::kGroups[0], Dumbbell},  {task_pictures::kGroups[1], Hammer},
        {task_pictures::kGroups[2], Book},      {task_pictures::kGroups[3], House},
        {task_pictures::kGroups[4], Apple},     {task_pictures::kSkilltrees[0], Sword},
        {task_pictures::kSkilltrees[1], Flame}, {task_pictures::kSkilltrees[2], Bolt},
        {task_pictures::kSkilltrees[3], Shield}};
    for (const auto& [path, draw] : kIcons) engine::Pictures().Register(path, Framed(kIconBounds, draw));
}

}  // namespace emberlore::art
