/*
 * Paints the buildings that tiles, markers and landscapes are put together from, each rising from
 * a foot near the origin towards negative y. The private helpers come in two layers: Arch, Drum
 * and Cone only return outlines, while Door, Window, Stonework, Battlement, GabledHouse and
 * StandingStone paint. The public props combine them, and some place other props inside
 * themselves, as Castle does with Tower and Pennant. Nothing sorts the shapes, so each prop must
 * paint from back to front.
 */
#include "art/props.h"

namespace emberlore::art {
namespace {

constexpr Color kPlaster = Color::Hex(0xF1E2C0);
constexpr Color kMasonry = Color::Hex(0xBDB6AA);

// A round-topped opening that stands on foot.
Path Arch(Vec2 foot, float width, float height) {
    // The round top is a half circle whose centre lies r below the full height: a door of 16 by
    // 25.6 has its centre 17.6 above the foot. The height must be at least half the width, or the
    // centre sinks below the foot.
    const float r = width / 2;
    return Path()
        .MoveTo(foot - Vec2{r, 0})
        .Arc(foot - Vec2{0, height - r}, {r, r}, 180, 360)
        .LineTo(foot + Vec2{r, 0})
        .Close();
}

void Door(Painter& p, Vec2 foot, float width = 16) {
    // The height follows the width, so the castle's gate of 30 becomes 48 high.
    Inked(p, Arch(foot, width, width * 1.6f), palette::kDarkWood, 1.6f);
}

void Window(Painter& p, Vec2 sill) {
    Inked(p, Arch(sill, 9, 13), palette::kGold, 1.8f);
}

// A round wall seen from a little above.
Path Drum(float footRadius, float topRadius, float height) {
    // The foot bulges below zero by half the control's offset, a fifth of footRadius: 8.4 for the
    // windmill's 42. Doors on a drum therefore stand at y 6 or 7, not at 0.
    return Path()
        .MoveTo({-topRadius, -height})
        .LineTo({topRadius, -height})
        .LineTo({footRadius, 0})
        .QuadTo({0, footRadius * 0.4f}, {-footRadius, 0})
        .Close();
}

Path Cone(float eaves, float radius, float height) {
    // The side controls lie inside the straight line from tip to eaves, which makes the slopes
    // hollow. The lower edge sags by 0.225 * radius, so a roof overlaps the wall beneath it.
    return Path()
        .MoveTo({0, eaves - height})
        .QuadTo({radius * 0.35f, eaves - height * 0.4f}, {radius, eaves})
        .QuadTo({0, eaves + radius * 0.45f}, {-radius, eaves})
        .QuadTo({-radius * 0.35f, eaves - height * 0.4f}, {0, eaves - height})
        .Close();
}

void Stonework(Painter& p, const Path& wall, Color stone) {
    Form(p, wall, stone);
    // The blocks are strewn over a fixed area without regard to the wall's shape; the clip cuts
    // them off at its outline.
    p.Clipped(wall, [&] {
        Scatter scatter(5);
        // The rows climb from -8 to -177, just enough for the ruin's top at -176. A taller wall
        // would stay bare above that, and one reaching beyond x = 115 bare at its right.
        for (float y = -8; y > -190; y -= 13) {
            for (float x = scatter.Between(-110, -80); x < 100; x += scatter.Between(24, 52)) {
                p.Fill(Path::Rectangle({x, y, 15, 7}, 2), Shaded(stone, 0.6f).WithAlpha(0.2f));
            }
        }
    });
}

void Battlement(Painter& p, float halfWidth, float height, Color stone) {
    constexpr float kMerlon = 12;
    Path wall = Path::Rectangle({-halfWidth, -height, 2 * halfWidth, height});
    // Merlons and gaps are equally wide, and a merlon that would stick out is left off. Half
    // widths of 6 plus a multiple of 12, such as 30, 66 and 78, end with a merlon at both corners;
    // others leave a gap at the right.
    for (float x = -halfWidth; x + kMerlon <= halfWidth; x += 2 * kMerlon) {
        // Each merlon reaches 2 units down into the wall, so that the two join without a seam.
        wall.Append(Path::Rectangle({x, -height - 10, kMerlon, 12}));
    }
    Stonework(p, wall, stone);
}

// The gable faces the viewer and the long side runs off to the right.
void GabledHouse(Painter& p, float wallHeight, Color roof) {
    const float eaves = -wallHeight;
    // Up is negative: a wall of 36 gives eaves at -36 and a ridge at -72.
    const float ridge = eaves - 36;
    GroundShadow(p, 62);
    Inked(p, Path::Polygon({{8, 4}, {50, -6}, {50, eaves - 10}, {8, eaves}}), Shaded(kPlaster, 0.25f));
    Form(p, Path::Polygon({{-48, 2}, {8, 4}, {8, eaves}, {-20, ridge}, {-48, eaves}}), kPlaster);
    p.Stroke(Path::Line({-47, eaves + 2}, {7, eaves + 3}).Append(Path::Line({-20, eaves}, {-20, ridge})),
             palette::kWood, 3);
    Form(p, Path::Polygon({{-20, ridge - 2}, {26, ridge - 12}, {58, eaves - 6}, {11, eaves + 5}}), roof);
    for (const float t : {0.33f, 0.66f}) {
        // 31 and 43 are the run and drop of the roof's front edge, from (-20, ridge - 2) to (11,
        // eaves + 5). The 43 contains the 36 between eaves and ridge and must change with it. The
        // line's offset of (46, -10) follows the ridge.
        const Vec2 start{-20 + 31 * t, ridge - 2 + 43 * t};
        p.Stroke(Path::Line(start, start + Vec2{46, -10}), Shaded(roof, 0.25f), 1.8f);
    }
    Rod(p, Path::Polyline({{-53, eaves + 4}, {-20, ridge - 2}, {11, eaves + 4}}), Lit(roof, 0.15f), 4.5f, 2);
    Form(p, Path::Rectangle({16, ridge - 18, 10, 20}), kMasonry, 2);
    // Door and windows are measured from the ground, not from the eaves, so they stay on the
    // ground floor however high the wall is.
    Door(p, {-30, 2});
    Window(p, {-6, -12});
    Window(p, {30, -14});
}

void StandingStone(Painter& p, Vec2 foot, float height, Color stone) {
    p.At(foot, [&] {
        GroundShadow(p, 22);
        Form(p, Path::Polygon({{-16, 0}, {-13, 8 - height}, {2, -height}, {13, 6 - height}, {16, 0}, {0, 4}}),
             stone);
        // The rune sits at three fifths of the height, so it moves with the stone: at -55.2 on one
        // of 92.
        const float y = -height * 0.6f;
        p.Stroke(Path::Polyline({{-3, y + 14}, {-3, y - 8}, {5, y - 2}, {-3, y + 4}}), Color::Hex(0x7FE6E0),
                 2.5f);
    });
}

}  // namespace

void Cottage(Painter& p, Color roof) {
    GabledHouse(p, 36, roof);
}

void TownHouse(Painter& p, Color roof) {
    GabledHouse(p, 66, roof);
    // The beam between the floors bends at x = 8, the house's corner, and then rises by 10 like
    // the side wall.
    p.Stroke(Path::Polyline({{-47, -33}, {8, -31}, {49, -41}}), palette::kWood, 3);
    for (const Vec2 sill : {Vec2{-33, -42}, {-7, -41}, {30, -46}}) Window(p, sill);
}

void StiltHut(Painter& p, Color thatch) {
    GroundShadow(p, 48);
    for (const float x : {-28.0f, 0.0f, 28.0f})
        Rod(p, Path::Line({x, -20}, {x, 0}), palette::kDarkWood, 5, 2);
    // The hut is lifted by 18 while the stilts reach up to -20, so the drum painted over them
    // hides their tops.
    p.At({0, -18}, [&] {
        Form(p, Drum(35, 33, 38), palette::kWood);
        Door(p, {-8, 6});
        Window(p, {18, -6});
        Form(p, Cone(-34, 50, 52), thatch);
        for (const float x : {-30.0f, -11.0f, 9.0f, 28.0f}) {
            p.Stroke(Path::Line({x * 0.5f, -54}, {x, -33}), Shaded(thatch, 0.3f), 2);
        }
    });
}

void Tent(Painter& p, Color hide) {
    GroundShadow(p, 56);
    // The poles come before the cover, whose tip at -86 hides where they cross; only their ends,
    // up to -98, stick out.
    BothSides(p, [&] { Rod(p, Path::Line({-4, -70}, {11, -98}), palette::kWood, 3.5f, 2); });
    const Path cover = Cone(-2, 52, 84);
    Form(p, cover, hide);
    // The zigzag's ends at x = ±36 lie outside the cover at that height, and the clip trims the
    // pattern to its slopes.
    p.Clipped(cover, [&] {
        p.Stroke(
            Path::Polyline({{-36, -42}, {-22, -34}, {-11, -44}, {0, -34}, {11, -44}, {22, -34}, {36, -42}}),
            palette::kBone, 4);
    });
    p.Fill(Path::Polygon({{-14, 9}, {0, -26}, {14, 9}}), palette::kInk);
    BothSides(p, [&] { Form(p, Tongue({38, 8}, 10, 36, 12), palette::kBone, 2); });
}

void Tower(Painter& p, Color roof) {
    GroundShadow(p, 34);
    Stonework(p, Drum(25, 21, 88), kMasonry);
    Window(p, {0, -52});
    Form(p, Cone(-86, 31, 48), roof);
}

void Rampart(Painter& p, Color stone) {
    GroundShadow(p, 84);
    Battlement(p, 78, 56, stone);
    // The gatehouse is nearer to the viewer, so it stands 10 lower, is lighter and is painted over
    // the wall.
    p.At({0, 10}, [&] {
        Battlement(p, 30, 104, Lit(stone, 0.12f));
        p.Fill(Arch({0, -62}, 8, 22), palette::kInk);
    });
}

void Palisade(Painter& p, Color wood) {
    GroundShadow(p, 48);
    // Five stakes, 16 apart and 14 wide, run from -32 to 32, centred on the origin.
    float x = -32;
    for (const float height : {58.0f, 72.0f, 64.0f, 76.0f, 60.0f}) {
        Form(
            p,
            Path::Polygon({{x - 7, 0}, {x - 7, 16 - height}, {x, -height}, {x + 7, 16 - height}, {x + 7, 0}}),
            wood, 2);
        x += 16;
    }
    Rod(p, Path::Line({-40, -22}, {40, -26}), palette::kOldParchment, 3, 1.5f);
}

void Castle(Painter& p, Color roof) {
    GroundShadow(p, 105);
    // The flag's foot at -168 lies below the middle tower's tip, at about -180, so it must be
    // painted before the tower to seem planted behind its roof.
    Place(p, {Pennant, palette::kEmber}, {0, -168}, 0.45f);
    Place(p, {Tower, roof}, {0, -30}, 1.12f);
    // This wall hides the foot of the middle tower, which stands at -30; the side towers come
    // last, as they stand in front at 6.
    Battlement(p, 66, 66, kMasonry);
    Door(p, {0, 0}, 30);
    BothSides(p, [&] {
        Inked(p, Path::Polygon({{26, -58}, {40, -58}, {40, -26}, {33, -32}, {26, -26}}), palette::kEmber,
              1.5f);
    });
    for (const float x : {-72.0f, 72.0f}) Place(p, {Tower, roof}, {x, 6});
}

void Windmill(Painter& p, Color roof) {
    GroundShadow(p, 58);
    Stonework(p, Drum(42, 27, 104), kPlaster);
    Door(p, {0, 7}, 20);
    Form(p, Cone(-102, 36, 46), roof);
    // Four sails at 38, 128, 218 and 308 degrees, each drawn along the x axis and turned about the
    // hub, whose disc afterwards covers their inner ends.
    for (float degrees = 38; degrees < 360; degrees += 90) {
        p.At({0, -108}, {1, 1}, degrees, [&] {
            Inked(p, Path::Rectangle({22, 0, 66, 22}), palette::kCream, 2);
            for (const float x : {38.0f, 55.0f, 72.0f})
                p.Stroke(Path::Line({x, 0}, {x, 22}), palette::kWood, 1.6f);
            Rod(p, Path::Line({}, {92, 0}), palette::kWood, 4, 2);
        });
    }
    Form(p, Path::Circle({0, -108}, 7), palette::kDarkWood);
}

void Lighthouse(Painter& p, Color stripes) {
    GroundShadow(p, 56);
    const Path shaft = Drum(34, 20, 132);
    Form(p, shaft, palette::kCream);
    // The stripes are broad strokes that run past the shaft on both sides; the clip cuts them to
    // its taper, and their sag makes it look round.
    p.Clipped(shaft, [&] {
        for (const float y : {-44.0f, -98.0f})
            p.Stroke(Path().MoveTo({-40, y}).QuadTo({0, y + 14}, {40, y}), stripes, 26);
    });
    Door(p, {0, 6});
    Glow(p, {0, -150}, {70, 44}, palette::kGold.WithAlpha(0.8f));
    Inked(p, Path::Rectangle({-14, -162, 28, 28}),
          Brush::Radial({0, -149}, 20, palette::kCream, palette::kGold));
    // The gallery covers the seam between the lamp room, ending at -134, and the shaft's top at
    // -132.
    Rod(p, Path::Line({-26, -133}, {26, -133}), palette::kDarkWood, 5);
    Form(p, Cone(-163, 23, 26), stripes);
    Place(p, {Boulder, palette::kStone}, {-48, 12}, 0.6f);
    Place(p, {Boulder, palette::kStone}, {44, 14}, 0.45f);
}

void StoneCircle(Painter& p, Color stone) {
    Glow(p, {0, -18}, {90, 46}, Color::Hex(0x9FF5EA, 0.8f));
    for (const float x : {-32.0f, 32.0f}) StandingStone(p, {x, -50}, 92, stone);
    // The lintel reaches down to about -132 and covers the tops of the two rear stones, at -50 -
    // 92 = -142. The front stones follow, to stand before them.
    Form(p, Path::Polygon({{-56, -132}, {-52, -156}, {54, -158}, {57, -134}}), stone);
    for (const Vec2 foot : {Vec2{-88, -16}, {88, -16}, {-48, 26}, {48, 26}})
        StandingStone(p, foot, 62, stone);
}

void Idol(Painter& p, Color stone) {
    GroundShadow(p, 76);
    Stonework(p, Path::Rectangle({-64, -20, 128, 24}, 4), stone);
    // The outer plumes come first, so that the upright one lies on top; the head painted next
    // hides their roots.
    for (const float degrees : {-50.0f, 50.0f, -25.0f, 25.0f, 0.0f}) {
        p.At({0, -112}, {1, 1}, degrees, [&] { Form(p, Tongue({}, 28, 76), palette::kGold); });
    }
    Stonework(p, Path::Rectangle({-42, -136, 84, 118}, 18), stone);
    BothSides(p, [&] {
        Inked(p, Path::Ellipse({20, -94}, {10, 7}), Color::Hex(0x62F0C8));
        p.Stroke(Path::Line({6, -104}, {34, -110}), palette::kInk, 5);
    });
    Form(p, Path::Polygon({{-5, -96}, {5, -96}, {12, -64}, {-12, -64}}), Lit(stone, 0.15f), 2);
    p.Fill(Path::Rectangle({-22, -52, 44, 16}, 7), palette::kInk);
    for (const float x : {-70.0f, 70.0f}) Place(p, {Flame, palette::kEmber}, {x, 16}, 0.55f);
}

void Ruin(Painter& p, Color stone) {
    constexpr Color kWitchLight = Color::Hex(0xB5F56A);
    GroundShadow(p, 84);
    // The broken side wall is darker and painted first, since it stands behind the tower.
    Stonework(p, Path::Polygon({{20, 0}, {20, -70}, {48, -66}, {52, -44}, {76, -40}, {84, -4}}),
              Shaded(stone, 0.15f));
    Stonework(p,
              Path::Polygon({{-54, 4},
                             {-46, -170},
                             {-26, -176},
                             {-22, -150},
                             {-2, -156},
                             {6, -128},
                             {28, -122},
                             {34, 4},
                             {-10, 11}}),
              stone);
    Inked(p, Arch({-10, 8}, 30, 50), palette::kNight);
    Glow(p, {-12, -98}, {40, 40}, kWitchLight.WithAlpha(0.7f));
    Inked(p, Arch({-12, -84}, 16, 28), kWitchLight);
    Place(p, {Bush, Color::Hex(0x55763A)}, {-56, 14}, 0.7f);
}

void HellGate(Painter& p, Color stone) {
    Glow(p, {0, -40}, {130, 100}, palette::kEmber.WithAlpha(0.6f));
    BothSides(p, [&] { Form(p, Tongue({60, 4}, 40, 130, 34), Shaded(stone, 0.2f)); });
    Stonework(p, Arch({0, 4}, 124, 146), stone);
    // Both arches share one foot, so the stone left around the fire is (124 - 76) / 2 = 24 wide at
    // the sides and 146 - 116 = 30 at the crown.
    Inked(p, Arch({0, 4}, 76, 116),
          Brush::Radial(
              {0, -30}, 90,
              {{0, palette::kCream}, {0.3f, palette::kGold}, {0.65f, palette::kEmber}, {1, palette::kRed}}));
    // The skull's foot at -108 is just below the opening's crown at -112, so it sits on the arch
    // like a keystone.
    Place(p, {HornedSkull, palette::kBone}, {0, -108}, 0.85f);
}

void Pennant(Painter& p, Color cloth) {
    Form(p, Path().MoveTo({0, -76}).QuadTo({20, -80}, {46, -64}).QuadTo({20, -60}, {0, -50}).Close(), cloth,
         2);
    // The pole follows the cloth to cover its straight edge at x = 0.
    Rod(p, Path::Line({}, {0, -80}), palette::kWood, 3.5f, 2);
}

void Lantern(Painter& p, Color light) {
    GroundShadow(p, 12);
    Glow(p, {0, -58}, {30, 30}, light.WithAlpha(0.7f));
    Rod(p, Path::Line({}, {0, -50}), palette::kDarkWood, 3, 1.8f);
    Inked(p, Path::Polygon({{-5, -49}, {-8, -65}, {8, -65}, {5, -49}}), Lit(light, 0.4f), 2);
    Inked(p, Path::Polygon({{-10, -66}, {0, -74}, {10, -66}}), palette::kDarkWood, 1.5f);
}

}  // namespace emberlore::art
