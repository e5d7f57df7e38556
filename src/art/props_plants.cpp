/*
 * Draws trees, bushes and smaller plants that stand near the origin, with y growing downwards, so
 * heights are negative. A typical tree lays a ground shadow, then a trunk, then foliage that hides
 * the trunk's upper end, so the order of calls is the layering. Trunk, Crown, PineTiers and Fan
 * hold the shared shapes, and the functions outside the inner namespace feed them sizes, positions
 * and the caller's colour.
 */
#include "art/props.h"

namespace emberlore::art {
namespace {

constexpr Color kBark = Color::Hex(0x7A4E30);

// The width is a half width at the ground: Oak's 13 gives a foot 26 wide that narrows to 13 at the
// top. The top is cut off flat, so foliage has to reach below -height to hide it.
void Trunk(Painter& p, float width, float height) {
    const Path trunk = Path()
                           .MoveTo({-width, 0})
                           .QuadTo({-width * 0.4f, -8}, {-width * 0.5f, -height})
                           .LineTo({width * 0.5f, -height})
                           .QuadTo({width * 0.4f, -8}, {width, 0})
                           .QuadTo({0, 5}, {-width, 0})
                           .Close();
    Form(p, trunk, kBark);
}

// Every clump of leaves catches the light at its top left; list the upper ones first.
void Crown(Painter& p, std::initializer_list<Disc> clumps, Color leaves) {
    // The whole crown goes down in the dark shade first. The discs that follow are smaller and
    // shifted up and left, which leaves a dark crescent at the lower right of each clump. A clump
    // of radius 20 gets a disc of 16.4 moved by about 3.4, so it still ends inside the clump.
    Inked(p, Puffs(clumps), Shaded(leaves, 0.3f));
    for (const auto& [centre, radius] : clumps) {
        p.Fill(Path::Circle(centre - Vec2{0.1f, 0.14f} * radius, radius * 0.82f), leaves);
    }
    // The highlights need a loop of their own: in the loop above, the disc of a later clump would
    // paint over the highlight of an earlier one it overlaps.
    for (const auto& [centre, radius] : clumps) {
        p.Fill(Path::Ellipse(centre - Vec2{0.28f, 0.4f} * radius, Vec2{0.4f, 0.28f} * radius),
               Lit(leaves, 0.25f));
    }
}

// Runs the drawing on each tier of a conifer, from the lowest up, with the tier's tip at the origin.
void PineTiers(Painter& p, Color needles, const Painter::Drawing& decorate) {
    GroundShadow(p, 38);
    Trunk(p, 9, 24);
    const Path tier = Path()
                          .MoveTo({0, 0})
                          .QuadTo({14, 34}, {38, 56})
                          .QuadTo({0, 72}, {-38, 56})
                          .QuadTo({-14, 34}, {0, 0})
                          .Close();
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        // The steps give scales 1, 0.82 and 0.64 with tips at -78, -97 and -116, so each tier is
        // painted over the tip of the one below.
        const float scale = 1 - 0.18f * step;
        p.At({0, -78 - 19 * step}, scale, [&] {
            // Dividing by the scale cancels the shrinking, so the three tiers get equally thick
            // outlines.
            Inked(p, tier, Lit(needles, 0.07f * step), kOutline / scale);
            // The clip lets a decoration spill over the tier's edge. The translucent shade comes
            // after it and so darkens the decoration's right side too.
            p.Clipped(tier, [&] {
                decorate();
                p.Fill(Path::Polygon({{0, 0}, {50, 0}, {50, 70}, {9, 70}}),
                       Shaded(needles, 0.7f).WithAlpha(0.3f));
            });
        });
    }
}

// Leaves that spread from the origin, given by their angles from upright.
void Fan(Painter& p, std::initializer_list<float> angles, Vec2 leafSize, Color color) {
    for (const float degrees : angles) {
        // A negative angle also flips the leaf sideways, so that leaves on the left bend as mirror
        // images of those on the right. An angle of 0 counts as right.
        p.At({}, {degrees < 0 ? -1.0f : 1.0f, 1}, degrees,
             [&] { Form(p, Tongue({}, leafSize.x, leafSize.y, leafSize.y * 0.3f), color, 2); });
    }
}

}  // namespace

void Oak(Painter& p, Color leaves) {
    GroundShadow(p, 42);
    Trunk(p, 13, 45);
    // The lowest clump reaches down to y = -29 and so covers the trunk's flat top at -45.
    Crown(p, {{{0, -82}, 27}, {{-24, -60}, 22}, {{25, -61}, 22}, {{1, -52}, 23}}, leaves);
}

void AppleTree(Painter& p, Color leaves) {
    Oak(p, leaves);
    // These spots are placed by hand inside Oak's clumps, so they have to move along when that
    // crown changes.
    Inked(p, Puffs({{{-26, -56}, 4}, {{8, -88}, 4}, {{27, -62}, 4}, {{2, -48}, 4}, {{-8, -72}, 4}}),
          palette::kRed, 1.2f);
}

void ElderTree(Painter& p, Color leaves) {
    GroundShadow(p, 95);
    Trunk(p, 58, 110);
    // The arch peaks at -26 - 16 = -42, which is where the gradient starts.
    Inked(p, Path().MoveTo({-13, 0}).Arc({0, -26}, {13, 16}, 180, 360).LineTo({13, 0}).Close(),
          Vertical(-42, 0, palette::kGold, palette::kEmber));
    Crown(p,
          {{{0, -170}, 46},
           {{-52, -148}, 40},
           {{54, -150}, 40},
           {{-84, -112}, 31},
           {{86, -114}, 31},
           {{-32, -112}, 37},
           {{32, -114}, 37}},
          leaves);
    // Only the first entry names Vec2; the element type of the list is deduced from it, and the
    // bare braces convert to it.
    for (const Vec2 wisp : {Vec2{-70, -60}, {66, -48}, {-40, -140}, {48, -126}, {4, -178}}) {
        Glow(p, wisp, {18, 18}, palette::kGold);
        p.Fill(Path::Circle(wisp, 3.5f), palette::kCream);
    }
}

void Poplar(Painter& p, Color leaves) {
    GroundShadow(p, 28);
    Trunk(p, 9, 30);
    Crown(p, {{{0, -103}, 13}, {{0, -83}, 20}, {{-4, -60}, 23}, {{2, -41}, 23}}, leaves);
}

void Pine(Painter& p, Color needles) {
    PineTiers(p, needles, [] {});
}

void SnowyPine(Painter& p, Color needles) {
    PineTiers(p, needles, [&] {
        // The coordinates are those of one tier, with its tip at the origin. The top puff is far
        // wider than the tip and relies on the clip in PineTiers to cut it to shape.
        p.Fill(Puffs({{{0, 16}, 24}, {{-20, 36}, 12}, {{1, 38}, 11}, {{20, 35}, 11}}), Color::Hex(0xF4FAFF));
    });
}

void Palm(Painter& p, Color fronds) {
    GroundShadow(p, 32);
    Rod(p, Path().MoveTo({0, -2}).QuadTo({-6, -45}, {8, -82}), Color::Hex(0xB08350), 9);
    for (const float y : {-16.0f, -30.0f, -44.0f}) p.Stroke(Path::Line({-6, y}, {2, y + 2}), kBark, 2);
    // The fronds spread from just above the trunk's end at (8, -82), and the brown puffs come last
    // to cover the point where they meet.
    p.At({8, -84}, [&] {
        Fan(p, {-100, 100, -55, 55, -14, 12}, {15, 44}, fronds);
        Form(p, Puffs({{{-5, 5}, 5.5f}, {{5, 6}, 5.5f}}), kBark, 1.8f);
    });
}

void Willow(Painter& p, Color leaves) {
    GroundShadow(p, 44);
    Trunk(p, 15, 60);
    // The arc runs over the top from (-45, -62) to (45, -62), and the loop then works back from
    // right to left in six lobes of 15.
    Path curtain = Path().Arc({0, -62}, {45, 42}, 180, 360);
    float x = 45;
    for (const float hem : {-14.0f, -28.0f, -40.0f, -34.0f, -22.0f, -12.0f}) {
        // The hem is the height of the control points, not of the lobe's end: the first lobe, with
        // -14, hangs down to about -25. The last lobe starts at x = -30 and returns to -62, where
        // the arc began, so that Close adds no visible edge.
        curtain.CubicTo({x, hem}, {x - 15, hem}, {x - 15, x > -30 ? -52.0f : -62.0f});
        x -= 15;
    }
    Form(p, curtain.Close(), leaves);
    // These x values are the seams between the lobes, so they depend on the lobe width of 15.
    for (const float strand : {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f}) {
        p.Stroke(Path().MoveTo({strand * 0.55f, -90}).QuadTo({strand, -78}, {strand, -54}),
                 Shaded(leaves, 0.35f), 2);
    }
}

void DeadTree(Painter& p, Color bark) {
    GroundShadow(p, 30);
    const Path boughs = Path::Polyline({{0, -40}, {-24, -60}, {-28, -86}})
                            .Append(Path::Line({-24, -60}, {-42, -64}))
                            .Append(Path::Polyline({{2, -54}, {26, -70}, {38, -94}}))
                            .Append(Path::Line({26, -70}, {44, -66}))
                            .Append(Path::Polyline({{2, -60}, {-3, -86}, {6, -104}}));
    const Path trunk = Path::Polygon({{-16, 0}, {-7, -14}, {-6, -42}, {0, -66}, {7, -54}, {7, -16}, {17, 0}});
    Inked(p, trunk, bark);
    Rod(p, boughs, bark, 5.5f);
    // Filling the trunk a second time, without ink, hides the ends of the boughs and their
    // outlines where they enter it.
    p.Fill(trunk, Brush::Linear({-10, 0}, {14, 0}, Lit(bark, 0.1f), Shaded(bark, 0.2f)));
}

void Cactus(Painter& p, Color skin) {
    GroundShadow(p, 28);
    // Both arms start at x = 0, and the body painted next covers those ends.
    Rod(p,
        Path().MoveTo({0, -34}).QuadTo({-27, -32}, {-26, -62}).MoveTo({0, -48}).QuadTo({27, -46}, {26, -76}),
        skin, 13);
    Form(p, Path::Rectangle({-11, -96, 22, 98}, 11), skin);
    for (const float x : {-4.0f, 4.0f}) p.Stroke(Path::Line({x, -84}, {x, -8}), Shaded(skin, 0.3f), 1.6f);
    Inked(p, Star({3, -97}, 7, 4, 5), Color::Hex(0xF07FA0), 1.4f);
}

void Bush(Painter& p, Color leaves) {
    GroundShadow(p, 40);
    Crown(p, {{{0, -33}, 22}, {{-23, -16}, 17}, {{23, -17}, 17}, {{0, -13}, 17}}, leaves);
}

void Fern(Painter& p, Color leaves) {
    GroundShadow(p, 36);
    Fan(p, {-8, 14, -34, 36, -58, 60}, {18, 56}, leaves);
}

void Reeds(Painter& p, Color stems) {
    GroundShadow(p, 30);
    for (const Vec2 tip : {Vec2{-17, -78}, {2, -92}, {20, -72}}) {
        // The foot takes 0.3 of the tip's x, so the stems fan out from a narrow base.
        Rod(p, Path::Line({tip.x * 0.3f, 0}, tip), stems, 2.5f, 1.6f);
        Rod(p, Path::Line(tip, tip * 0.82f), kBark, 7, 2);
    }
    Fan(p, {-34, 32, -16, 14, 0}, {10, 54}, stems);
}

void Haystack(Painter& p, Color hay) {
    GroundShadow(p, 44);
    // The stack's top lies near y = -68, so it hides the lower end of this pole and leaves the
    // part up to -84 showing.
    Rod(p, Path::Line({0, -60}, {2, -84}), kBark, 3, 2);
    Form(p,
         Path().MoveTo({-38, -2}).CubicTo({-40, -90}, {40, -90}, {38, -2}).QuadTo({0, 12}, {-38, -2}).Close(),
         hay);
    for (const Vec2 straw :
         {Vec2{-20, -34}, {-4, -54}, {14, -44}, {-8, -24}, {22, -22}, {-26, -16}, {6, -14}}) {
        // The sideways shift follows x, so straws lean away from the middle: -3 at x = -20, but
        // 2.1 at x = 14.
        p.Stroke(Path::Line(straw, straw + Vec2{straw.x * 0.15f, 11}), Shaded(hay, 0.35f), 2);
    }
}

void Mushrooms(Painter& p, Color cap) {
    // Disc serves here as a position and a scale, not as a circle.
    for (const auto& [foot, size] : {Disc{{-5, 0}, 1.0f}, Disc{{12, 4}, 0.65f}}) {
        p.At(foot, size, [&] {
            Inked(p, Path::Rectangle({-3.5f, -14, 7, 14}, 3), palette::kBone, 1.6f);
            Form(p, Path().Arc({0, -12}, {13, 12}, 180, 360).Close(), cap, 1.6f);
            p.Fill(Puffs({{{-5, -17}, 2.2f}, {{4, -19}, 1.8f}}), palette::kCream);
        });
    }
}

void Flowers(Painter& p, Color petals) {
    for (const Vec2 head : {Vec2{-13, -10}, {1, -19}, {13, -7}}) {
        p.Stroke(Path::Line(head, {head.x * 0.7f, head.y + 13}), Color::Hex(0x3F7A34), 2);
        // The angles are -90, -18, 54, 126 and 198. The end is exclusive because 270 would put a
        // second petal on the first.
        for (float degrees = -90; degrees < 270; degrees += 72) {
            p.Fill(Path::Circle(head + Polar(degrees, 4), 3.2f), petals);
        }
        p.Fill(Path::Circle(head, 2.4f), palette::kEmber);
    }
}

void Tuft(Painter& p, Color grass) {
    p.Fill(
        Tongue({-5, 0}, 4.5f, 11, -6).Append(Tongue({0, 0}, 4.5f, 16, 1)).Append(Tongue({5, 0}, 4.5f, 10, 6)),
        grass);
}

}  // namespace emberlore::art
