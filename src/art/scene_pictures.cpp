/*
 * Paints landscapes in code and registers a painter for each under its path: one background per
 * area, six strips of ground, and the start and loading scenes. Scenes are layered from back to
 * front, and many layers count on the next one to hide their lower edge. Ridge gives the ground
 * lines that props stand on, with y growing downwards. One Scatter goes by reference through the
 * steps of a scene, so an extra draw in an early step changes the placing in later ones.
 */
#include "art/scene_pictures.h"

#include <numbers>
#include <string>

#include "art/area_look.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kForegroundHeight = 180;
constexpr int kLoadingSide = 1080;

// A rolling line across the picture.
struct Ridge {
    float level;
    // The two sines add up to at most 1.45, so level 738 with swell 7 stays between about 728 and
    // 748. Check this range before moving a layer that has to cover another.
    float swell;
    float phase;

    float At(float x) const {
        return level + swell * (std::sin(x / 310 + phase) + 0.45f * std::sin(x / 137 + 2 * phase));
    }
    // The land from the line down to bottom.
    Path Land(float bottom) const {
        // Starts and ends one step outside the picture, so the upright sides of an outlined land
        // stay out of sight. The span is kWidth even in a narrower picture, where the rest runs
        // off.
        constexpr float kStep = 20;
        Path land = Path().MoveTo({-kStep, bottom});
        for (float x = -kStep; x <= kWidth + kStep; x += kStep) land.LineTo({x, At(x)});
        return land.LineTo({kWidth + kStep, bottom}).Close();
    }
};

// The rings overlap, so the halo gets denser inwards: one layer of 0.13 at the rim, three next to
// the disc, together about 0.34.
void Sun(Painter& p, Vec2 centre, float radius, Color color) {
    for (const float ring : {2.6f, 1.9f, 1.35f})
        p.Fill(Path::Circle(centre, radius * ring), color.WithAlpha(0.13f));
    p.Fill(Path::Circle(centre, radius), color);
}

void Cloud(Painter& p, Vec2 foot, float scale, Color color) {
    p.At(foot, scale, [&] {
        // Cuts the puffs off at the foot for a flat underside; the circles alone would reach up to
        // 44 units lower.
        p.Clipped(Path::Rectangle({-200, -120, 400, 120}), [&] {
            p.Fill(Puffs({{{-122, 4}, 38}, {{-66, -16}, 50}, {{4, -34}, 64}, {{76, -8}, 50}, {{130, 8}, 36}}),
                   Vertical(-90, 0, color, color.WithAlpha(0.45f)));
        });
    });
}

void Stars(Painter& p, Rect area, Scatter& scatter) {
    for (int i = 0; i < 70; ++i) {
        const Vec2 at = scatter.Within(area);
        const float size = scatter.Between(2, 6);
        // Fades from 0.9 at the top to 0.1 at the bottom. The fade counts y from the picture's
        // top, so area has to begin at y 0.
        p.Fill(Star(at, size, size * 0.35f, 4), palette::kCream.WithAlpha(0.9f - 0.8f * at.y / area.height));
    }
}

// Mountains too far away for outlines.
void FarRange(Painter& p, float foot, float height, Color color, Color haze, Scatter& scatter) {
    // Steps are at most 320, and a peak is at least 0.55 * 2.4 * height wide at its foot. For a
    // height of 250 that is 330, so neighbours still meet and no gap shows between them.
    for (float x = scatter.Between(-80, 40); x < p.size().x + 150; x += scatter.Between(190, 320)) {
        const float h = height * scatter.Between(0.55f, 1);
        const auto at = [&](float across, float up) { return Vec2{x + across * h, foot - up * h}; };
        p.Fill(Path::Polygon({at(-1.2f, 0), at(-0.5f, 0.58f), at(-0.36f, 0.62f), at(0, 1), at(0.3f, 0.7f),
                              at(0.44f, 0.66f), at(1.2f, 0)}),
               Vertical(foot - height, foot, color, haze));
        p.Fill(Path::Polygon({at(0, 1), at(0.3f, 0.7f), at(0.44f, 0.66f), at(1.2f, 0), at(0.1f, 0),
                              at(0.16f, 0.34f), at(-0.04f, 0.6f)}),
               Vertical(foot - height, foot, Shaded(color, 0.18f), haze));
    }
}

// Walks along the ridge in uneven steps: a large cluster at scale 0.95 gets gaps of about 63 to
// 144. A draw below 0.6 picks the main prop. Feet are set 10 to 24 scaled units under the line, so
// props stand in the land and not on its outline.
void Row(Painter& p, const Ridge& ridge, const Cluster& cluster, float from, float to, float scale,
         Scatter& scatter) {
    const float spacing = scale * (cluster.large ? 95.0f : 52.0f);
    for (float x = from; x < to; x += spacing * scatter.Between(0.7f, 1.6f)) {
        const Prop& prop = scatter.Between(0, 1) < 0.6f ? cluster.main : cluster.other;
        Place(p, prop, {x, ridge.At(x) + scale * scatter.Between(10, 24)},
              scale * scatter.Between(0.8f, 1.15f));
    }
}

// Things on the ground get larger towards the viewer. Steps of the golden ratio keep them from clumping.
void StrewGround(Painter& p, const Prop& prop, int count, Rect area, Scatter& scatter) {
    float across = scatter.Between(0, 1);
    for (int i = 0; i < count; ++i) {
        // Stays below 1 and rises, so nearer props are painted over those behind. With count 4 the
        // scales are 1.2, 1.475, 1.75 and 2.025.
        const float nearness = static_cast<float>(i) / static_cast<float>(count);
        // fmod drops the whole part, so a step is about 0.618 of the width: from 0.25 to 0.868,
        // then to 0.486, give or take the small random shift.
        across = std::fmod(across + std::numbers::phi_v<float> + scatter.Between(-0.02f, 0.02f), 1.0f);
        Place(p, prop, {area.x + across * area.width, area.y + nearness * area.height},
              1.2f + 1.1f * nearness);
    }
}

void Sea(Painter& p, const AreaLook& look, float horizon, Scatter& scatter) {
    // With the horizon at 540 the water ends at 760, deeper than the lowest point of the near
    // ground's edge at about 748, so no gap opens between them.
    const Rect sea{0, horizon, kWidth, 220};
    p.Fill(Path::Rectangle(sea),
           Vertical(horizon, horizon + 130, Color::Mix(look.water, look.sky.horizon, 0.45f), look.water));
    for (int i = 0; i < 60; ++i)
        Place(p, {Ripple, Lit(look.water, 0.65f)}, scatter.Within(sea) + Vec2{0, 12});
}

void Distance(Painter& p, const AreaLook& look, Scatter& scatter) {
    const Sky& sky = look.sky;
    p.FillAll(Vertical(0, 600, sky.zenith, sky.horizon));
    Sun(p, {scatter.Between(380, 700), scatter.Between(170, 260)}, 62, sky.sun);
    for (float x = 160; x < kWidth; x += 410) {
        Cloud(p, {x + scatter.Between(-90, 90), scatter.Between(120, 340)}, scatter.Between(0.6f, 1.2f),
              sky.cloud);
    }
    if (look.openSea) return Sea(p, look, 540, scatter);
    const Color rock = Color::Mix(look.mountain.color, sky.zenith, 0.45f);
    // The foot at 660 is below the lowest point of the inland hills, about 653, so MiddleGround
    // covers it.
    FarRange(p, 660, 360, Color::Mix(rock, sky.horizon, 0.25f), sky.horizon, scatter);
}

void MiddleGround(Painter& p, const AreaLook& look, Scatter& scatter) {
    // Open sea lowers the hills by 60, which leaves at least 126 units of water between the
    // horizon and the hill line.
    const Ridge hills{look.openSea ? 690.0f : 630.0f, 16, scatter.Between(0, 6)};
    for (const auto& [x, scale] : {std::pair{430.0f, 1.7f}, {220.0f, 2.3f}, {1730.0f, 1.9f}}) {
        Place(p, look.mountain, {x, hills.At(x) + 24}, scale);
    }
    p.Shape(hills.Land(820), Vertical(600, 780, Lit(look.ground, 0.12f), Shaded(look.ground, 0.22f)),
            Shaded(look.ground, 0.35f), 3);
    const Path knoll = Path::Ellipse({1290, hills.At(1290) + 130}, {330, 190});
    p.Clipped(Path::Rectangle({0, 0, kWidth, 820}), [&] {
        p.Shape(knoll, Vertical(560, 780, Lit(look.ground, 0.2f), Shaded(look.ground, 0.15f)),
                Shaded(look.ground, 0.35f), 3);
    });
    // The rows stop short of the dwellings at 850 and begin again at 1600, so the landmark at 1290
    // stands free.
    Row(p, hills, look.obstacle, 0, look.openSea ? 520.0f : 760.0f, 0.95f, scatter);
    Row(p, hills, look.obstacleVariant, 1600, kWidth, 0.9f, scatter);
    Place(p, look.landmark, {1290, hills.At(1290) + 24}, 1.25f);
    for (const float x : {850.0f, 950.0f}) Place(p, look.dwelling, {x, hills.At(x) + 30}, 0.75f);
    // Haze sets all of this back behind whoever stands in front.
    const Color haze = look.sky.horizon;
    // Comes after the whole middle ground and before NearGround, which therefore keeps its full
    // colours.
    p.Fill(Path::Rectangle({0, 200, kWidth, 620}),
           Vertical(200, 520, haze.WithAlpha(0), haze.WithAlpha(0.32f)));
}

void NearGround(Painter& p, const AreaLook& look, Scatter& scatter) {
    // The foot of each band lies under the next: 850 is below the lowest point of the trail, about
    // 834. The last two end 10 below the picture, which hides their bottom outline.
    const Ridge edge{738, 7, scatter.Between(0, 6)};
    p.Shape(edge.Land(850), Vertical(730, 840, Lit(look.ground, 0.08f), Shaded(look.ground, 0.08f)),
            Shaded(look.ground, 0.25f), 4);
    const Path trail = Ridge{822, 8, 1}.Land(kHeight + 10);
    p.Shape(trail, Vertical(810, 1000, look.road, Shaded(look.road, 0.12f)), Shaded(look.road, 0.25f), 4);
    p.Shape(Ridge{990, 10, 4}.Land(kHeight + 10), Shaded(look.ground, 0.18f), Shaded(look.ground, 0.35f), 4);
    // These strips are fitted to the bands. Pebbles are placed down to 955, above the front band,
    // which begins at 975 or lower; specks end near 801, behind the trail.
    StrewGround(p, {Pebbles, Shaded(look.road, 0.1f)}, 22, {0, 850, kWidth, 110}, scatter);
    StrewGround(p, look.speck, 26, {0, 766, kWidth, 36}, scatter);
    for (const Prop& decoration : look.decorations) {
        StrewGround(p, decoration, 4, {200, 1020, kWidth - 400, 50}, scatter);
    }
    Place(p, look.obstacle.other, {230, 782}, 2.2f);
    Place(p, look.obstacle.main, {60, 806}, 3.1f);
    Place(p, look.obstacle.main, {1850, 792}, 2.9f);
    Place(p, look.obstacleVariant.other, {1700, 804}, 1.6f);
}

void Landscape(Painter& p, MapLevel area) {
    const AreaLook& look = LookOf(area);
    Scatter scatter(static_cast<uint32_t>(area));
    Distance(p, look, scatter);
    MiddleGround(p, look, scatter);
    NearGround(p, look, scatter);
}

// A bank along the bottom edge, with something growing or lying on it.
void Foreground(Painter& p, Color ground, const Prop& growth, float spacing) {
    Scatter scatter(7);
    const Ridge bank{128, 11, 2};
    // Growth comes first because the bank painted over it hides its lowest 12 units. A spacing of
    // 34 gives gaps from about 14 to 54.
    for (float x = 0; x < kWidth; x += spacing * scatter.Between(0.4f, 1.6f)) {
        Place(p, {growth.draw, Shaded(growth.color, scatter.Between(0, 0.3f)), growth.scale},
              {x, bank.At(x) + 12}, scatter.Between(0.6f, 1.1f));
    }
    Inked(p, bank.Land(kForegroundHeight + 10),
          Vertical(110, kForegroundHeight, ground, Shaded(ground, 0.3f)));
}

constexpr Color kDusk = Color::Hex(0x2A1C3C);

void Sparks(Painter& p, Vec2 fire, float height, Scatter& scatter) {
    for (int i = 0; i < 46; ++i) {
        const float risen = scatter.Between(0.2f, 1);
        // Drift to the right grows with the square of the height: at the top a spark is between 40
        // left and 260 right of the fire, at 0.2 between about 26 left and 34 right.
        const Vec2 at = fire + Vec2{risen * (scatter.Between(-150, 150) + 110 * risen), -risen * height};
        const float size = scatter.Between(3, 8) * (1.25f - risen);
        p.Fill(Path::Circle(at, size * 2.2f), palette::kEmber.WithAlpha(0.25f));
        p.Fill(Path::Circle(at, size), palette::kGold);
    }
}

// Seen from behind against the light, with a cloak that the wind lifts.
void Wanderer(Painter& p, Color cloak) {
    GroundShadow(p, 44);
    BothSides(p, [&] {
        Inked(p, Path::Polygon({{4, -40}, {17, -40}, {16, -8}, {22, 0}, {6, 0}}), palette::kDarkWood, 1.5f);
    });
    p.At({12, -98}, {0.72f, 0.8f}, 208, [&] { Sword(p, palette::kSteel); });
    const Path cloth = Path()
                           .MoveTo({-12, -112})
                           .LineTo({12, -112})
                           .QuadTo({28, -108}, {27, -88})
                           .QuadTo({28, -52}, {20, -24})
                           .QuadTo({2, -32}, {-12, -22})
                           .QuadTo({-28, -34}, {-44, -28})
                           .QuadTo({-50, -40}, {-66, -44})
                           .CubicTo({-30, -64}, {-38, -106}, {-12, -112})
                           .Close();
    // The ember tone is on the right because Camp puts the fire on that side. Cloak and hood share
    // the brush, so the light falls on both alike.
    const Brush firelit =
        Brush::Linear({-30, 0}, {28, 0}, {{0, Shaded(cloak, 0.55f)}, {0.7f, cloak}, {1, palette::kEmber}});
    Inked(p, cloth, firelit, 1.5f);
    p.Stroke(
        Path().MoveTo({-12, -92}).QuadTo({-18, -56}, {-38, -38}).MoveTo({6, -88}).QuadTo({4, -54}, {-6, -33}),
        Shaded(cloak, 0.65f), 1.6f);
    Inked(p,
          Path()
              .MoveTo({-6, -96})
              .CubicTo({-26, -108}, {-20, -142}, {2, -142})
              .CubicTo({24, -140}, {24, -108}, {-6, -96})
              .Close(),
          firelit, 1.5f);
}

void Camp(Painter& p, Vec2 fire, Scatter& scatter) {
    Sparks(p, fire, 560, scatter);
    p.At(fire, [&] {
        Glow(p, {0, 0}, {430, 100}, palette::kEmber.WithAlpha(0.75f));
        Place(p, {Campfire, palette::kEmber}, {}, 2.7f);
        // The stones form an arc, outermost first, so nearer ones overlap them: y is about 23.5 at
        // 104, 43.7 at 56 and 52 in the middle.
        for (const float x : {-104.0f, 104.0f, -56.0f, 56.0f, 0.0f}) {
            Place(p, {Boulder, Color::Hex(0x7A5654)}, {x, 52 - x * x / 380}, 0.55f);
        }
        Place(p, {Wanderer, Color::Hex(0x9C3230)}, {-230, 36}, 2.7f);
    });
}

// The outline of a fir, one unit high.
void FirSilhouette(Painter& p, Color color) {
    constexpr float kBoughs = 7;
    Path side = Path().MoveTo({0, -1});
    for (float bough = 1; bough <= kBoughs; ++bough) {
        // The first bough ends at {0.066, -0.872}, the seventh at {0.282, -0.104}. After each the
        // line steps back to 0.45 of that width, which makes the jagged edge.
        const Vec2 tip{0.03f + 0.036f * bough, -1 + 0.128f * bough};
        side.QuadTo({tip.x * 0.5f, tip.y - 0.04f}, tip).LineTo({tip.x * 0.45f, tip.y - 0.01f});
    }
    // Goes 0.02 past the middle, so the two mirrored halves overlap and leave no seam.
    side.LineTo({0.025f, -0.1f}).LineTo({0.03f, 0}).LineTo({-0.02f, 0}).Close();
    BothSides(p, [&] { p.Fill(side, color); });
}

void Treeline(Painter& p, const Ridge& ridge, float height, Color color, Scatter& scatter) {
    for (float x = 0; x < p.size().x; x += height * scatter.Between(0.18f, 0.45f)) {
        Place(p, {FirSilhouette, color, height}, {x, ridge.At(x) + height * 0.15f},
              scatter.Between(0.6f, 1.1f));
    }
    // Hides the feet of the trees and reaches under the next layer: 752 + 170 is 922, while the
    // ridge in front of it lies no lower than about 820.
    p.Fill(ridge.Land(ridge.level + 170), color);
}

void CastleSilhouette(Painter& p, Color color) {
    p.Fill(Path::Rectangle({-96, -52, 192, 60}).Append(Path::Rectangle({-48, -88, 92, 40})), color);
    for (const auto& [top, radius] : {Disc{{-96, -72}, 14}, Disc{{-48, -104}, 15}, Disc{{0, -146}, 21},
                                      Disc{{44, -116}, 13}, Disc{{94, -80}, 16}}) {
        // A tower ends at y 9 whatever its height: with top.y -72 it starts at -73 and is 82 high.
        // The extra unit on top overlaps the roof.
        p.Fill(Path::Rectangle({top.x - radius, top.y - 1, 2 * radius, 10 - top.y}), color);
        p.Fill(
            Path::Polygon({top - Vec2{radius + 5, 0}, top - Vec2{0, radius * 3}, top + Vec2{radius + 5, 0}}),
            color);
        p.Fill(Path::Rectangle({top.x - 3, top.y + 12, 6, 12}, 3), palette::kGold);
    }
}

// The near woods and the clearing, with tall pines at both sides.
void Clearing(Painter& p, Scatter& scatter) {
    Treeline(p, {800, 14, 2}, 120, Color::Hex(0x45294C), scatter);
    p.Fill(Ridge{858, 12, 5}.Land(kHeight), Vertical(840, kHeight, Color::Hex(0x3C2736), palette::kNight));
    StrewGround(p, {Tuft, Color::Hex(0x5A3A3C)}, 40, {0, 890, p.size().x, 180}, scatter);
    // Placed from the painter's width, so the pines frame both scenes: the right one is at 1780 or
    // at 940.
    for (const float x : {150.0f, p.size().x - 140})
        Place(p, {FirSilhouette, Color::Hex(0x33203A), 430}, {x, 890});
    for (const float x : {10.0f, p.size().x}) Place(p, {FirSilhouette, Color::Hex(0x1E1422), 800}, {x, 990});
}

// Painted while the game starts, so it keeps to flat colours and upright gradients, which are cheap.
void StartPicture(Painter& p) {
    Scatter scatter(11);
    constexpr Color kFarWoods = Color::Hex(0x673658);
    constexpr Color kAfterglow = Color::Hex(0xF7A552);
    p.Fill(Path::Rectangle({0, 0, kWidth, 820}),
           Brush::Linear(
               {}, {0, 720},
               {{0, kDusk}, {0.4f, Color::Hex(0x6A3058)}, {0.72f, Color::Hex(0xD2584A)}, {1, kAfterglow}}));
    Stars(p, {0, 0, kWidth, 380}, scatter);
    Sun(p, {1400, 550}, 150, Color::Hex(0xFFDC8C));
    Cloud(p, {400, 450}, 1.2f, Color::Hex(0xF08A6A));
    Cloud(p, {1720, 380}, 0.9f, Color::Hex(0xF08A6A));
    FarRange(p, 800, 250, Color::Hex(0x8A4468), Color::Hex(0xD8705C), scatter);
    // Hill, castle and the first treeline share kFarWoods, so they merge into one dark shape
    // against the sun.
    p.Fill(Path::Ellipse({1400, 830}, {380, 170}), kFarWoods);
    Place(p, {CastleSilhouette, kFarWoods}, {1400, 680}, 1.2f);
    Treeline(p, {752, 16, 0.5f}, 66, kFarWoods, scatter);
    Clearing(p, scatter);
    Camp(p, {860, 900}, scatter);
}

void LoadingPicture(Painter& p) {
    Scatter scatter(4);
    p.FillAll(Vertical(0, 760, Shaded(kDusk, 0.4f), Color::Hex(0x7A4472)));
    Stars(p, {0, 0, kLoadingSide, 560}, scatter);
    Sun(p, {300, 270}, 66, palette::kCream);
    FarRange(p, 800, 330, Color::Hex(0x453463), Color::Hex(0x6A4070), scatter);
    Clearing(p, scatter);
    Camp(p, {660, 900}, scatter);
}

void RegisterForegrounds(engine::PictureLibrary& pictures) {
    struct Bank {
        const char* name;
        Color ground;
        Prop growth;
        float spacing;
    };
    constexpr Bank kBanks[] = {{"GrasBright", Color::Hex(0x5E9C40), {Tuft, Color::Hex(0x6FB048), 6}, 34},
                               {"GrasDark", Color::Hex(0x35603A), {Tuft, Color::Hex(0x3F7440), 6}, 30},
                               {"GrasYellow", Color::Hex(0x9A9C48), {Tuft, Color::Hex(0xC2B858), 5}, 40},
                               {"Sand", Color::Hex(0xD8B474), {Boulder, Color::Hex(0xB89468), 1.1f}, 260},
                               {"Snow", Color::Hex(0xF0F6FC), {Shards, Color::Hex(0xB4E0F5)}, 300},
                               {"HellGround", Color::Hex(0x3A2830), {Shards, Color::Hex(0x6A2C3A)}, 170}};
    for (const Bank& bank : kBanks) {
        // The painter holds a copy of bank, because kBanks is a local array and is gone once this
        // function returns. The name ends the path, so renaming a bank moves its picture.
        pictures.Register(std::string(scene_pictures::kForegroundFolder) + bank.name,
                          {.width = kWidth, .height = kForegroundHeight, .draw = [bank](Painter& p) {
                               Foreground(p, bank.ground, bank.growth, bank.spacing);
                           }});
    }
}

}  // namespace

void RegisterScenePictures() {
    engine::PictureLibrary& pictures = engine::Pictures();
    // The index is cast to MapLevel, so kAreaResourceNames has to list its names in the order of
    // that enum's values.
    for (size_t area = 0; area < kAreaResourceNames.size(); ++area) {
        pictures.Register(std::string(scene_pictures::kBackgroundFolder).append(kAreaResourceNames[area]),
                          {.width = kWidth, .height = kHeight, .draw = [area](Painter& p) {
                               Landscape(p, static_cast<MapLevel>(area));
                           }});
    }
    RegisterForegrounds(pictures);
    pictures.Register(scene_pictures::kStart, {.width = kWidth, .height = kHeight, .draw = StartPicture});
    pictures.Register(scene_pictures::kLoading,
                      {.width = kLoadingSide, .height = kLoadingSide, .draw = LoadingPicture});
}

}  // namespace emberlore::art
