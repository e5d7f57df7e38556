/*
 * Draws rocks, mountains, ice, fire and bones around the origin, with y growing downwards. The
 * larger rocks go through Faceted, which paints an outline, then markings and a shaded side
 * clipped to it; Summit builds on that for the two peaks and takes their difference as a drawing
 * to run. Flame is a building block as well: Campfire places it behind crossed logs, and its foot
 * at the origin lets a caller stretch it upwards from a fixed point.
 */
#include "art/props.h"

namespace emberlore::art {
namespace {

constexpr Color kLava = Color::Hex(0xFF7A22);

// A mass of rock: the facet is its side that faces away from the light.
void Faceted(Painter& p, const Path& outline, const Path& facet, Color rock,
             const Painter::Drawing& markings) {
    // The order matters: the outline's fill would hide the markings, and the facet is translucent
    // so that it darkens rock and markings alike. Thanks to the clip, facets and markings may run
    // past the outline; callers use this and shape only the edges that fall inside the rock.
    Form(p, outline, rock);
    p.Clipped(outline, [&] {
        markings();
        p.Fill(facet, Shaded(rock, 0.85f).WithAlpha(0.28f));
    });
}

void Summit(Painter& p, Color rock, const Painter::Drawing& cap) {
    const Path outline = Path::Polygon({{-88, 0},
                                        {-58, -56},
                                        {-44, -62},
                                        {-6, -142},
                                        {22, -104},
                                        {34, -100},
                                        {58, -48},
                                        {88, 0},
                                        {40, 14},
                                        {-34, 15}});
    // Only the jagged left edge, from the summit at (-6, -142) downwards, shows as a ridge. The
    // right side runs out to x = 100, past the foot of the mountain at 88, and is clipped away.
    const Path facet =
        Path::Polygon({{-6, -142}, {4, -96}, {-8, -66}, {16, -32}, {8, 20}, {100, 20}, {100, -142}});
    Faceted(p, outline, facet, rock, [&] {
        // The crease starts on a corner of the outline, and the cap is drawn after it, so a cap
        // that reaches this far would cover it.
        p.Stroke(Path::Polyline({{-44, -62}, {-36, -36}, {-48, -12}}), Shaded(rock, 0.25f), 2.5f);
        cap();
    });
}

}  // namespace

void Boulder(Painter& p, Color stone) {
    GroundShadow(p, 48);
    const Path outline =
        Path::Polygon({{-40, -2}, {-36, -36}, {-14, -60}, {18, -56}, {38, -30}, {42, 0}, {4, 9}});
    // The ridge from (18, -56) to (8, -32) is shared with the lit top below, so both polygons must
    // change together or a gap or overlap appears between light and shade.
    const Path facet = Path::Polygon({{18, -56}, {8, -32}, {4, 9}, {50, 9}, {50, -56}});
    Faceted(p, outline, facet, stone, [&] {
        p.Fill(Path::Polygon({{-36, -36}, {-14, -60}, {18, -56}, {8, -32}}), Lit(stone, 0.3f));
    });
}

void Pebbles(Painter& p, Color stone) {
    for (const auto& [centre, radius] : {Disc{{-6, -3}, 8}, Disc{{10, 2}, 5}}) {
        // The dark ellipse is offset down and right and slightly taller. With radius 8 it ends 2.4
        // lower than the stone, which leaves a thin rim in place of an outline.
        p.Fill(Path::Ellipse(centre + Vec2{1, 2}, {radius, radius * 0.65f}), Shaded(stone, 0.35f));
        p.Fill(Path::Ellipse(centre, {radius, radius * 0.6f}), stone);
    }
}

void Peak(Painter& p, Color rock) {
    Summit(p, rock, [] {});
}

void SnowyPeak(Painter& p, Color rock) {
    Summit(p, rock, [&] {
        // The snow starts at -150, above the summit at -142, and is wider than the rock there; the
        // clip in Faceted trims it. Only the zigzag lower edge shapes the picture, and the facet
        // then shades the snow on the right.
        p.Fill(Path::Polygon({{-60, -150},
                              {-40, -78},
                              {-22, -90},
                              {-10, -70},
                              {8, -88},
                              {24, -68},
                              {50, -86},
                              {50, -150}}),
               Color::Hex(0xF6FAFF));
    });
}

void Volcano(Painter& p, Color rock) {
    const Path outline = Path()
                             .MoveTo({-92, 0})
                             .QuadTo({-44, -44}, {-26, -108})
                             .LineTo({26, -108})
                             .QuadTo({44, -44}, {92, 0})
                             .QuadTo({0, 30}, {-92, 0})
                             .Close();
    const Path facet = Path::Polygon({{10, -108}, {18, -56}, {34, 20}, {100, 20}, {100, -108}});
    Faceted(p, outline, facet, rock, [&] {
        // The lava starts at -112, a little above the rim at -108, so that the clip cuts it off
        // flush with the rim.
        const Path flow = Path::Blob({{-24, -112},
                                      {-22, -80},
                                      {-13, -88},
                                      {-12, -56},
                                      {-18, -26},
                                      {-4, -46},
                                      {3, -86},
                                      {16, -70},
                                      {24, -112}});
        p.Fill(flow, Vertical(-108, -30, kLava, palette::kRed));
    });
    // The crater is drawn outside Faceted because its upper half rises above the outline, to -115,
    // and the clip would remove it. It also covers the straight edge of the rim and the start of
    // the lava.
    Inked(p, Path::Ellipse({0, -108}, {25, 7}), Brush::Radial({0, -108}, 25, palette::kGold, kLava));
    Glow(p, {0, -116}, {44, 30}, kLava.WithAlpha(0.6f));
}

void Mesa(Painter& p, Color rock) {
    const Path outline = Path::Polygon({{-84, 0},
                                        {-62, -36},
                                        {-54, -104},
                                        {-32, -116},
                                        {22, -116},
                                        {40, -104},
                                        {44, -68},
                                        {60, -62},
                                        {66, -30},
                                        {86, 0},
                                        {36, 14},
                                        {-36, 14}});
    // The facet begins along the edge from (16, -96) to (40, -104), which the lit top also uses,
    // so the top stays free of shade.
    const Path facet = Path::Polygon({{16, -96}, {40, -104}, {100, -104}, {100, 20}, {26, 20}});
    Faceted(p, outline, facet, rock, [&] {
        for (const float y : {-74.0f, -50.0f, -24.0f}) {
            // Each band sags in the middle: for y = -74 it runs from -80 at the ends to -71 at x =
            // 0. The ends at x = -80 and 80 are trimmed by the clip wherever the walls are
            // narrower.
            p.Stroke(Path().MoveTo({-80, y - 6}).QuadTo({0, y + 12}, {80, y - 6}), Shaded(rock, 0.18f), 7);
        }
        p.Fill(Path::Polygon({{-54, -104}, {-32, -116}, {22, -116}, {40, -104}, {16, -96}, {-26, -95}}),
               Lit(rock, 0.4f));
    });
}

void Dune(Painter& p, Color sand) {
    const Path outline = Path()
                             .MoveTo({-66, 0})
                             .CubicTo({-40, -16}, {-24, -50}, {6, -58})
                             .CubicTo({26, -40}, {44, -14}, {68, 0})
                             .QuadTo({0, 18}, {-66, 0})
                             .Close();
    // The lee side starts at the crest (6, -58), where the two curves of the outline meet. It ends
    // at y = 12, below the lowest point of the outline at 9, so no unshaded strip is left at the
    // foot.
    const Path lee = Path()
                         .MoveTo({6, -58})
                         .CubicTo({-10, -30}, {28, -22}, {4, 12})
                         .LineTo({80, 12})
                         .LineTo({80, -58})
                         .Close();
    Faceted(p, outline, lee, sand, [] {});
}

void Shards(Painter& p, Color crystal) {
    GroundShadow(p, 40);
    const Path shard = Path::Polygon({{-10, 0}, {-15, -66}, {0, -96}, {14, -68}, {10, 0}, {0, 4}});
    const Path facet = Path::Rectangle({0, -100, 20, 110});
    const auto grow = [&](Vec2 foot, float height, float degrees) {
        // The height stretches only the y axis, so the short shards stay as wide as the tall one:
        // 0.62 turns 96 into about 60. The facet is drawn inside the same transform and keeps to
        // the shard's right half at any tilt.
        p.At(foot, {1, height}, degrees, [&] {
            Faceted(p, shard, facet, crystal, [&] {
                p.Stroke(Path::Line({-8, -62}, {-5, -20}), Lit(crystal, 0.55f), 2.5f);
            });
        });
    };
    // The tallest shard comes first and stands behind the two that lean outwards.
    grow({0, -2}, 1, 2);
    grow({-16, 2}, 0.62f, -20);
    grow({17, 4}, 0.52f, 24);
}

void Ripple(Painter& p, Color line) {
    p.Stroke(Path().MoveTo({-20, 0}).QuadTo({-10, 5}, {0, -3}).QuadTo({10, 5}, {20, 0}), line, 2.8f);
}

void Floe(Painter& p, Color top) {
    const Path floe = Path::Blob({{-22, 0}, {-13, -10}, {8, -11}, {22, -3}, {15, 8}, {-6, 10}});
    // The same outline, 3 lower and darker, shows beneath the top as the thickness of the ice.
    p.At({0, 3}, [&] { p.Fill(floe, Shaded(top, 0.35f)); });
    p.Fill(floe, top);
}

void Crack(Painter& p, Color line) {
    // The side branch starts at (1, 2), a corner of the main line, and has to follow it if that
    // corner moves.
    p.Stroke(
        Path::Polyline({{-22, 2}, {-9, -4}, {1, 2}, {12, -5}, {23, -2}}).Append(Path::Line({1, 2}, {5, 10})),
        line, 2.4f);
}

void Starfish(Painter& p, Color skin) {
    p.At({0, -4}, {1, 0.75f}, 12, [&] { Form(p, Star({}, 14, 5.5f, 5), skin, 1.5f); });
}

void Flame(Painter& p, Color fire) {
    const Path flame = Path()
                           .MoveTo({0, 0})
                           .CubicTo({-30, 0}, {-32, -26}, {-20, -48})
                           .QuadTo({-18, -38}, {-12, -35})
                           .CubicTo({-16, -54}, {-8, -68}, {6, -77})
                           .CubicTo({0, -60}, {12, -54}, {13, -42})
                           .QuadTo({19, -45}, {20, -54})
                           .CubicTo({33, -28}, {28, 0}, {0, 0})
                           .Close();
    Glow(p, {0, -26}, {52, 52}, fire.WithAlpha(0.5f));
    Inked(p, flame, Vertical(-70, 0, Color::Mix(fire, palette::kRed, 0.7f), fire), 1.8f);
    // The inner flame is the same path at about two thirds of the size. The negative x scale
    // mirrors it, so its tips do not simply repeat the outer ones.
    p.At({0, -1}, {-0.66f, 0.64f}, 0, [&] { p.Fill(flame, palette::kGold); });
    p.Fill(Tongue({0, -2}, 16, 26, 2), palette::kCream);
}

void Campfire(Painter& p, Color fire) {
    // The flame is painted before the logs, so its foot disappears behind them.
    p.At({0, -10}, [&] { Flame(p, fire); });
    // One log is described here, with its cut end at (28, 1); mirroring it gives the crossed pair.
    BothSides(p, [&] {
        Rod(p, Path::Line({-26, -14}, {28, 1}), palette::kWood, 10, 2);
        Inked(p, Path::Circle({28, 1}, 4.5f), palette::kOldParchment, 1.5f);
    });
}

void Skull(Painter& p, Color bone) {
    Form(p, Path::Ellipse({0, -36}, {27, 24}).Append(Path::Rectangle({-15, -24, 30, 24}, 5)), bone);
    BothSides(p, [&] {
        p.Fill(Path::Blob({{5, -33}, {18, -40}, {19, -28}, {9, -26}}), palette::kInk);
        p.Stroke(Path::Line({5, -9}, {5, 0}), palette::kInk, 2);
    });
    // The nose is symmetrical about x = 0 and is drawn once, outside BothSides.
    p.Fill(Path::Polygon({{0, -25}, {4, -16}, {-4, -16}}), palette::kInk);
}

void HornedSkull(Painter& p, Color bone) {
    GroundShadow(p, 40);
    // The horns come before the skull because their roots, at (18, -52) and (22, -34), lie inside
    // it and are hidden by it.
    BothSides(p, [&] {
        Form(p, Path().MoveTo({18, -52}).QuadTo({42, -54}, {40, -84}).QuadTo({64, -42}, {22, -34}).Close(),
             Shaded(bone, 0.15f));
    });
    Skull(p, bone);
}

void Ribs(Painter& p, Color bone) {
    // Spine and ribs are gathered in one path, so Rod handles them in a single call.
    Path ribs = Path::Line({-24, -12}, {24, -15});
    for (const float x : {-14.0f, -3.0f, 8.0f, 18.0f})
        ribs.MoveTo({x, -14}).QuadTo({x - 8, -8}, {x - 4, 3 - x * 0.15f});
    Rod(p, ribs, bone, 3.5f, 1.2f);
}

}  // namespace emberlore::art
