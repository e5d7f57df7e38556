/*
 * Paints the map's hexagonal tiles, one picture for each pair of area and tile kind. Tile works
 * out the picture's bounds and returns a drawing that first lays the slab, with its sides, ground
 * colour and surface pattern, and then stands the props on it. The area's AreaLook supplies
 * colours and props, while the kind selects the branch in SurfaceColor, Surface and Props. One
 * Scatter, seeded from area and kind, is passed by reference through all these steps, so an added
 * or removed draw changes everything that is scattered after it.
 */
#include <span>

#include "art/area_look.h"
#include "art/pictures.h"
#include "engine/paint/picture_library.h"
#include "shared/tile_set.h"

// A tile is drawn with the centre of its top face at the origin.
namespace emberlore::art {
namespace {

constexpr float kHalfWidth = kTileWidth / 3.0f;
constexpr float kHalfHeight = kTileHeight / 2.0f;
constexpr float kSideDepth = 30;
constexpr float kMargin = 4;
constexpr float kPropHeadroom = 52;  // above the top face
// The box around the hexagon. Its corners lie outside the face, so points picked from it need a
// clip.
constexpr Rect kFaceBounds{-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight};

// Clockwise from the right.
constexpr std::array<Vec2, 6> kCorners = {{{kHalfWidth, 0},
                                           {kHalfWidth / 2, kHalfHeight},
                                           {-kHalfWidth / 2, kHalfHeight},
                                           {-kHalfWidth, 0},
                                           {-kHalfWidth / 2, -kHalfHeight},
                                           {kHalfWidth / 2, -kHalfHeight}}};

// A place for a prop: foot is measured from the centre of the top face, and other selects the
// second of the two props given to Arrange.
struct Spot {
    Vec2 foot;
    float scale;
    bool other = false;
};

// Back to front.
constexpr Spot kThicket[] = {{{-46, -52}, 0.92f, true}, {{44, -48}, 0.98f}, {{-98, 14}, 0.95f},
                             {{98, 18}, 0.9f, true},    {{-2, 22}, 1.12f},  {{-52, 88}, 1.0f, true},
                             {{50, 92}, 1.04f}};
constexpr Spot kTrio[] = {{{4, -24}, 1.05f, true}, {{-64, 48}, 1.1f}, {{56, 78}, 1.15f, true}};
constexpr Spot kRange[] = {{{-56, 10}, 0.9f}, {{26, 22}, 1.25f}, {{-22, 88}, 0.8f}};
// Clear of the middle, where figures stand.
constexpr Spot kAroundTheMiddle[] = {{{-52, -72}, 1}, {{58, -62}, 1.1f, true}, {{-106, 4}, 1.1f, true},
                                     {{108, 18}, 1},  {{-46, 84}, 1.15f},      {{44, 92}, 1, true}};

Path Hexagon(float scale = 1.0f) {
    Path hexagon;
    for (const Vec2 corner : kCorners) hexagon.LineTo(corner * scale);
    return hexagon.Close();
}

// Paints the spots in the order given and does not sort them, so a table has to list them by
// rising foot.y or a prop farther back will cover a nearer one.
void Arrange(Painter& p, std::span<const Spot> spots, const Prop& main, const Prop& other) {
    for (const Spot& spot : spots) Place(p, spot.other ? other : main, spot.foot, spot.scale);
}

// Spreads the props evenly, along a spiral that the seed turns.
void Strew(Painter& p, const Prop& prop, int count, Scatter& scatter) {
    // Successive turns by this angle never line up into spokes, whatever the count.
    constexpr float kGoldenAngle = 137.5f;
    float degrees = scatter.Between(0, 360);
    for (int i = 1; i <= count; ++i, degrees += kGoldenAngle) {
        // The square root gives each prop about the same area; a linear radius would crowd the
        // middle. With a count of 4 the radii are 59, 83, 102 and 118. The factor 0.82 flattens
        // the circle, so that y stays within about 97.
        const Vec2 at = Polar(degrees, 118 * std::sqrt(static_cast<float>(i) / static_cast<float>(count)));
        Place(p, prop, {at.x, at.y * 0.82f}, scatter.Between(0.8f, 1.15f));
    }
}

// Breaks up the flat colour with soft patches, lighter and darker by turns. They can reach beyond
// the hexagon and rely on the clip that Slab sets around the surface drawing.
void Mottle(Painter& p, Color base, Scatter& scatter) {
    for (int i = 0; i < 8; ++i) {
        const float radius = scatter.Between(40, 80);
        const Color patch = i % 2 == 0 ? Lit(base, 0.2f) : Shaded(base, 0.12f);
        Glow(p, scatter.Within(kFaceBounds) * 0.8f, {radius, radius * 0.6f}, patch.WithAlpha(0.6f));
    }
}

// The three sides that face the viewer. They show only where the map ends.
void Sides(Painter& p, Color earth, Color top) {
    const Vec2 down{0, kSideDepth};
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 a = kCorners[i];
        const Vec2 b = kCorners[i + 1];
        // Corners 0 to 3 run from the right along the bottom to the left, so the right side is
        // darkest at 0.36, the front one has 0.18 and the left one 0: the light comes from the
        // left.
        const float shade = 0.36f - 0.18f * static_cast<float>(i);
        const auto band = [&](float from, float to) {
            return Path::Polygon({a + down * from, b + down * from, b + down * to, a + down * to});
        };
        p.Shape(band(0, 1), Shaded(earth, shade), Shaded(earth, 0.6f), 1.5f);
        p.Fill(band(0.62f, 0.78f), Shaded(earth, shade + 0.15f));
        p.Fill(band(0, 0.28f), Shaded(top, shade + 0.15f));
    }
}

// The face's rim is drawn over its edge, so that no gap shows between neighbours at any zoom.
void Slab(Painter& p, const AreaLook& look, Color top, const Painter::Drawing& surface) {
    Sides(p, look.earth, top);
    p.Fill(Hexagon(), top);
    // The clip lets the surface drawing spill over the edges or fill everything. The pale line
    // follows the four corners of the upper rim, moved 3 units down so that it lies inside the
    // face.
    p.Clipped(Hexagon(), [&] {
        surface();
        const Vec2 inwards{0, 3};
        p.Stroke(Path::Polyline({kCorners[3] + inwards, kCorners[4] + inwards, kCorners[5] + inwards,
                                 kCorners[0] + inwards}),
                 Lit(top, 0.7f).WithAlpha(0.3f), 4);
    });
    p.Stroke(Hexagon(), Shaded(top, 0.2f), 3);
}

// Fills everything it may paint on, so call it only under a clip: Slab provides one for floors and
// roads, and Square sets its own. The darker fill shows through as the joints between the stones.
void Paving(Painter& p, Color stone, Scatter& scatter) {
    constexpr Vec2 kStone{40, 24};
    p.FillAll(Shaded(stone, 0.12f));
    float shift = 0;
    // The shift alternates between 0 and 20, half a stone, which staggers the rows like brickwork.
    // Starting the row further left by the shift keeps its left end covered.
    for (float y = -kHalfHeight; y < kHalfHeight; y += kStone.y, shift = kStone.x / 2 - shift) {
        for (float x = -kHalfWidth - shift; x < kHalfWidth; x += kStone.x) {
            p.Fill(Path::Rectangle({x + 1.5f, y + 1.5f, kStone.x - 3, kStone.y - 3}, 6),
                   Lit(stone, scatter.Between(0, 0.16f)));
        }
    }
}

void SecondFloor(Painter& p, const AreaLook& look, Scatter& scatter) {
    const Color base = look.secondGround;
    switch (look.secondFloor) {
        case Floor::furrows:
            for (float y = -150; y < 150; y += 28) {
                p.Stroke(Path::Line({-kHalfWidth, y + 30}, {kHalfWidth, y - 30}), Shaded(base, 0.13f), 9);
                for (float x = -140; x < 150; x += 35) {
                    // The furrow passes through y - x * 30 / kHalfWidth, so the tufts keep to its
                    // slope 15 units lower, about midway to the next furrow 28 units on.
                    Place(p, {Tuft, Color::Mix(base, look.speck.color, 0.75f)},
                          {x, y + 15 - x * 30 / kHalfWidth}, 0.8f);
                }
            }
            break;
        case Floor::litter:
            Strew(p, {Tuft, Shaded(base, 0.18f)}, 12, scatter);
            Strew(p, {Pebbles, Lit(base, 0.22f), 0.7f}, 7, scatter);
            break;
        case Floor::paving: Paving(p, base, scatter); break;
        case Floor::sheen:
            for (const Vec2 pool : {Vec2{-56, -48}, {66, -10}, {-26, 58}}) {
                p.Fill(Path::Ellipse(pool, {50, 20}), Color::Mix(base, look.water, 0.3f));
                p.Stroke(Path::Line(pool - Vec2{24, 5}, pool + Vec2{6, -8}), Lit(base, 0.35f), 3);
            }
            break;
        case Floor::cracked: Strew(p, {Crack, Shaded(base, 0.3f), 1.3f}, 10, scatter); break;
    }
}

// Reaches the middle of all six edges, so that it joins the next piece of road wherever that lies.
void Road(Painter& p, const AreaLook& look, Scatter& scatter) {
    if (look.secondFloor == Floor::paving) return Paving(p, look.road, scatter);
    Strew(p, {Pebbles, Shaded(look.road, 0.1f), 0.85f}, 9, scatter);
    // The road is what remains: ground colour covers the six corners and leaves the middles of the
    // edges open. The stroke goes under the fill, so only its outer half, 3.5 units, shows as a
    // rim.
    for (const Vec2 corner : kCorners) {
        const Path verge =
            Puffs({{corner * 1.1f, 38}, {corner * 0.92f + scatter.Within({-14, -10, 28, 20}), 17}});
        p.Stroke(verge, Shaded(look.road, 0.14f), 7);
        p.Fill(verge, look.ground);
        Place(p, look.speck, corner * 0.9f + Vec2{0, 5}, 0.8f);
    }
}

// Serves as the surface of bridges as well, where Deck is painted over it later. The darker
// ripples come first, so that the light ones stay on top. An area without anything afloat skips
// the last step.
void Water(Painter& p, const AreaLook& look, Scatter& scatter) {
    Strew(p, {Ripple, Shaded(look.water, 0.14f), 1.2f}, 5, scatter);
    Strew(p, {Ripple, Lit(look.water, 0.55f)}, 7, scatter);
    if (look.afloat) Strew(p, *look.afloat, 4, scatter);
}

// A platform on piles that can be stepped on from every side.
void Deck(Painter& p, Color boards, Scatter& scatter) {
    constexpr float kSize = 0.84f;
    constexpr float kBoard = 24;
    const Path deck = Hexagon(kSize);
    // The same outline twice, 9 units apart in height: the dark lower one remains visible along
    // the front as the thickness of the platform.
    p.At({0, 5}, [&] { Inked(p, deck, Shaded(boards, 0.45f)); });
    p.At({0, -4}, [&] {
        Inked(p, deck, Shaded(boards, 0.4f), 2);
        p.Clipped(deck, [&] {
            for (float y = -kHalfHeight * kSize; y < kHalfHeight; y += kBoard) {
                // Two boards of 300 meet at a random joint with a gap of 2. For a joint at 90 they
                // span -211 to 89 and 91 to 391, so a row reaches at least 211 to either side and
                // the clip trims the rest.
                const float joint = scatter.Between(-90, 90);
                for (const float x : {joint - 301, joint + 1}) {
                    p.Fill(Path::Rectangle({x, y + 1, 300, kBoard - 2}, 2),
                           Lit(boards, scatter.Between(0, 0.2f)));
                }
            }
        });
    });
    // The posts come after the boards and outside their clip, since they stand across the edge of
    // the deck.
    for (const Vec2 corner : kCorners) {
        const Vec2 foot = corner * (kSize - 0.03f);
        Form(p, Path::Rectangle({foot.x - 7, foot.y - 16, 14, 24}, 4), Shaded(boards, 0.2f), 2);
        p.Fill(Path::Ellipse(foot - Vec2{0, 12}, {6, 3.5f}), Lit(boards, 0.4f));
    }
}

void Square(Painter& p, const AreaLook& look, Vec2 radii, Scatter& scatter) {
    // The clipped paving covers the inner half of the stroke, which leaves a rim of 3 units.
    const Path square = Path::Ellipse({0, 18}, radii);
    p.Stroke(square, Shaded(look.road, 0.3f), 6);
    p.Clipped(square, [&] { Paving(p, look.road, scatter); });
}

// The dwelling at the back comes first, then on each side a dwelling and the lantern in front of
// it, so nearer things cover farther ones.
void Village(Painter& p, const AreaLook& look, Scatter& scatter) {
    Square(p, look, {118, 80}, scatter);
    Place(p, look.dwelling, {0, -56}, 0.85f);
    for (const float side : {-1.0f, 1.0f}) {
        Place(p, look.dwelling, {side * 92, -8}, 0.85f);
        Place(p, {Lantern, palette::kGold}, {side * 84, 82}, 0.85f);
    }
}

void Crossroads(Painter& p, const AreaLook& look, Scatter& scatter) {
    Square(p, look, {92, 60}, scatter);
    for (const float side : {-1.0f, 1.0f}) {
        Place(p, {Pennant, palette::kEmber}, {side * 96, -14}, side * 0.95f);
        Place(p, {Boulder, palette::kStone}, {side * 98, -6}, 0.32f);
    }
}

// The base colour of the top face. Tile fills the slab with it and Surface mottles it, so both
// have to ask here or the patches would not match the ground.
Color SurfaceColor(const AreaLook& look, TileKind kind) {
    switch (kind) {
        case TileKind::groundVariant: return Lit(look.ground, 0.07f);
        case TileKind::secondGround: return look.secondGround;
        case TileKind::road: return look.road;
        case TileKind::bridge:
        case TileKind::water: return look.water;
        // Darker ground tells at a glance where the hero cannot go.
        default: return TypeOf(kind) == CellType::impassable ? Shaded(look.ground, 0.2f) : look.ground;
    }
}

// Runs inside the slab's clip, before any prop is placed. Kinds without a case of their own get
// the area's specks on mottled ground.
void Surface(Painter& p, const AreaLook& look, TileKind kind, Scatter& scatter) {
    Mottle(p, SurfaceColor(look, kind), scatter);
    switch (kind) {
        case TileKind::secondGround: return SecondFloor(p, look, scatter);
        case TileKind::road: return Road(p, look, scatter);
        case TileKind::bridge:
        case TileKind::water: return Water(p, look, scatter);
        case TileKind::groundVariant:
            Strew(p, {Pebbles, Color::Mix(look.ground, look.road, 0.7f)}, 3, scatter);
            [[fallthrough]];
        default: return Strew(p, look.speck, 7, scatter);
    }
}

// Large props fill the tile with three spots, others with seven. The explicit span is needed
// because the two arrays differ in size and so have no common type.
void Obstacle(Painter& p, const Cluster& cluster) {
    Arrange(p, cluster.large ? std::span<const Spot>(kTrio) : kThicket, cluster.main, cluster.other);
}

// Paints after Slab has dropped its clip, so props may rise above the top face. Kinds without a
// case stay bare.
void Props(Painter& p, const AreaLook& look, TileKind kind, Scatter& scatter) {
    switch (kind) {
        case TileKind::groundDecorated:
            return Arrange(p, kAroundTheMiddle, look.decorations[0], look.decorations[1]);
        case TileKind::bridge: return Deck(p, look.deck, scatter);
        case TileKind::obstacle: return Obstacle(p, look.obstacle);
        case TileKind::obstacleVariant: return Obstacle(p, look.obstacleVariant);
        case TileKind::mountain: return Arrange(p, kRange, look.mountain, look.mountain);
        case TileKind::landmark: return Place(p, look.landmark, {0, 56}, 1.04f);
        case TileKind::city: return Village(p, look, scatter);
        case TileKind::signpost: return Crossroads(p, look, scatter);
        default: return;
    }
}

engine::Picture Tile(MapLevel area, TileKind kind) {
    // Most of a map is flat, and empty pixels cost drawing time like any others.
    const bool flat = TypeOf(kind) == CellType::field || kind == TileKind::water;
    // Fields and water get a margin of 4 above the face, other kinds 52 for their props. A prop
    // that reaches higher than that leaves the picture's bounds.
    const float above = kHalfHeight + (flat ? kMargin : kPropHeadroom);
    const float below = kHalfHeight + kSideDepth + kMargin;
    const float beside = kHalfWidth + kMargin;
    // Area and kind are captured by value, so the drawing can run after Tile has returned.
    return Framed({-beside, -above, 2 * beside, above + below}, [=](Painter& p) {
        const AreaLook& look = LookOf(area);
        // Made anew on each run of the drawing, so that a tile looks the same whenever it is
        // painted again, while other areas and kinds get their own seed.
        Scatter scatter(static_cast<uint32_t>(TileNumber(area, kind)));
        Slab(p, look, SurfaceColor(look, kind), [&] { Surface(p, look, kind, scatter); });
        Props(p, look, kind, scatter);
    });
}

}  // namespace

void RegisterTilePictures() {
    // The casts need both enums to number their values from 0 without gaps, up to the two counts.
    for (int areaNumber = 0; areaNumber < kAreaCount; ++areaNumber) {
        for (int kindNumber = 0; kindNumber < kTileKindCount; ++kindNumber) {
            const auto area = static_cast<MapLevel>(areaNumber);
            const auto kind = static_cast<TileKind>(kindNumber);
            engine::Pictures().Register(TilePicturePath(area, kind), Tile(area, kind));
        }
    }
}

}  // namespace emberlore::art
