/*
 * Draws the attribute icons, item icons, large reward panels and bonfire frames, and registers
 * them as pictures under the paths from the header. Each drawing paints from back to front around
 * the origin and knows nothing of its frame; RegisterRewardPictures pairs it with one of three
 * bounds through Framed, so a drawing has to fit the bounds of its group. The panels, apart from
 * the item circle, start with Rays as their backdrop. The bonfire is one function of how far the
 * fire has burnt, sampled once for each frame.
 */
#include "art/reward_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "art/pictures.h"
#include "art/props.h"

// Icons are drawn around the origin like the others; the large reward pictures stand in a wider square.
namespace emberlore::art {
namespace {

constexpr Rect kIconBounds{-80, -80, 160, 160};
constexpr Rect kPanelBounds{-170, -170, 340, 340};
// The origin lies 50 above the lower edge, which leaves 250 overhead for flames and smoke. The
// highest puff of smoke in Bonfire ends at -222.
constexpr Rect kBonfireBounds{-170, -250, 340, 300};
constexpr float kBold = 4.5f;

void Gleam(Painter& p, Vec2 from, Vec2 control, Vec2 to) {
    p.Stroke(Path().MoveTo(from).QuadTo(control, to), Color::White().WithAlpha(0.7f), 6);
}

// The upper edge dips by 5 in the middle. The side curves use fractions of the bottom measured
// from y = 0, not from the top, so the shape expects a negative top and a positive bottom: with
// 56, -60 and 68 the right side is steered by (56, 23.8) and (39.2, 54.4).
Path ShieldShape(float halfWidth, float top, float bottom) {
    return Path()
        .MoveTo({0, top})
        .QuadTo({halfWidth * 0.55f, top + 10}, {halfWidth, top})
        .CubicTo({halfWidth, bottom * 0.35f}, {halfWidth * 0.7f, bottom * 0.8f}, {0, bottom})
        .CubicTo({-halfWidth * 0.7f, bottom * 0.8f}, {-halfWidth, bottom * 0.35f}, {-halfWidth, top})
        .QuadTo({-halfWidth * 0.55f, top + 10}, {0, top})
        .Close();
}

// --- the attributes ---

void Vitality(Painter& p) {
    // The control points at x = -112 and 112 lie outside the icon's 80, but the curve itself only
    // reaches about 61.
    Form(p,
         Path().MoveTo({0, 62}).CubicTo({-112, -12}, {-44, -92}, {0, -32}).CubicTo({44, -92}, {112, -12}, {0, 62}).Close(),
         palette::kRed, kBold);
    Rod(p, Path::Line({0, -20}, {0, 26}).Append(Path::Line({-23, 3}, {23, 3})), palette::kCream, 9, 2.5f);
}

void Strength(Painter& p) {
    // A war hammer, head up.
    p.At({4, 4}, {0.82f, 0.82f}, 35, [&] {
        // The haft's upper end at -30 lies under the head, which reaches down to -24. The gold
        // collar starts there and sits below the head.
        Rod(p, Path::Line({0, -30}, {0, 70}), palette::kWood, 13, kBold);
        Form(p, Path::Rectangle({-44, -66, 88, 42}, 8), palette::kSteel, kBold);
        p.Fill(Path::Rectangle({-38, -60, 76, 10}, 4), Color::White().WithAlpha(0.45f));
        Form(p, Path::Rectangle({-9, -24, 18, 12}, 3), palette::kGold, 3);
    });
}

void Protection(Painter& p) {
    Form(p, ShieldShape(56, -60, 68), palette::kBlue, kBold);
    Inked(p, ShieldShape(40, -46, 48), Lit(palette::kBlue, 0.2f), 3);
    // The arms end at x = -38 and 38, just short of the inner shield's half width of 40.
    Rod(p, Path::Line({0, -44}, {0, 44}).Append(Path::Line({-38, -8}, {38, -8})), palette::kGold, 9, 2.5f);
    Gleam(p, {-40, -44}, {-44, -10}, {-32, 18});
}

void Luck(Painter& p) {
    // A horseshoe, open at the top so that the luck stays in.
    const Vec2 centre{0, -4};
    // With y downwards, 90 degrees points down, so the arc from -25 to 205 passes through the
    // bottom and leaves 130 degrees open at the top.
    Rod(p, Path().Arc(centre, {48, 54}, -25, 205), palette::kSteel, 26, kBold);
    for (const float degrees : {20.0f, 65.0f, 115.0f, 160.0f}) {
        const Vec2 way = Polar(degrees, 1);
        // The unit direction is scaled by the arc's own radii, 48 and 54, to keep the holes on the
        // middle of the bar. A plain circle of 48 would leave the lower holes too high.
        p.Fill(Path::Circle(centre + Vec2{way.x * 48, way.y * 54}, 4), palette::kInk);
    }
    Form(p, Star({0, -20}, 22, 9, 4), palette::kGold, 3);
}

void Crit(Painter& p) {
    Form(p, Star({}, 68, 30, 8), palette::kEmber, kBold);
    Form(p, Path::Polygon({{8, -46}, {-22, 6}, {-2, 6}, {-10, 46}, {22, -8}, {2, -8}}), palette::kGold, 3);
}

// --- the kinds of items ---

void Sword(Painter& p) {
    // The single parameter tells this function apart from the Sword that also takes a colour. It
    // is drawn upright and tilted by 45 degrees as a whole, which WeaponValue relies on for its
    // crossed pair.
    p.At({}, {1, 1}, 45, [&] {
        Form(p, Path::Polygon({{-9, 24}, {-9, -58}, {0, -74}, {9, -58}, {9, 24}}), palette::kSteel, kBold);
        p.Stroke(Path::Line({0, -60}, {0, 18}), Shaded(palette::kSteel, 0.3f), 3);
        Form(p, Path::Rectangle({-30, 22, 60, 12}, 5), palette::kGold, 3.5f);
        Rod(p, Path::Line({0, 36}, {0, 60}), palette::kWood, 11, 3.5f);
        Form(p, Path::Circle({0, 66}, 8), palette::kGold, 3);
    });
}

void Axe(Painter& p) {
    p.At({-8, 0}, {0.82f, 0.82f}, 20, [&] {
        Rod(p, Path::Line({0, -70}, {0, 70}), palette::kWood, 12, kBold);
        // The blade's inner edge at x = 4 lies within the haft, whose half width is 6, so no gap
        // opens between the two.
        Form(p, Path().MoveTo({4, -54}).QuadTo({40, -66}, {60, -78}).CubicTo({74, -44}, {74, -10}, {60, 12}).QuadTo({40, -4}, {4, -12}).Close(),
             palette::kSteel, kBold);
        p.Stroke(Path().MoveTo({58, -70}).CubicTo({68, -44}, {68, -16}, {56, 4}), Color::White().WithAlpha(0.6f), 4);
    });
}

void Chest(Painter& p) {
    const Path plate = Path()
                           .MoveTo({-30, -62})
                           .QuadTo({0, -48}, {30, -62})
                           .LineTo({60, -50})
                           .LineTo({54, -8})
                           .LineTo({42, -14})
                           .LineTo({44, 58})
                           .QuadTo({0, 70}, {-44, 58})
                           .LineTo({-42, -14})
                           .LineTo({-54, -8})
                           .LineTo({-60, -50})
                           .Close();
    Form(p, plate, palette::kSteel, kBold);
    // The neckline sags to -55 and the hem to 64, so this crease from -50 to 60 stays inside the
    // plate.
    p.Stroke(Path::Line({0, -50}, {0, 60}), Shaded(palette::kSteel, 0.3f), 3);
    p.Stroke(Path().MoveTo({-40, 18}).QuadTo({0, 30}, {40, 18}), Shaded(palette::kSteel, 0.3f), 3);
    Gleam(p, {-30, -40}, {-34, -10}, {-26, 10});
}

void Helm(Painter& p) {
    const Path dome = Path().MoveTo({-52, 40}).CubicTo({-60, -40}, {-30, -66}, {0, -66}).CubicTo({30, -66}, {60, -40}, {52, 40}).Close();
    Form(p, dome, palette::kSteel, kBold);
    Form(p, Path::Rectangle({-40, -2, 80, 14}, 4), palette::kInk, 2);
    // The bar starts at the lower edge of the dark slit, y = 12, and runs past the rim of the dome
    // at 40.
    Rod(p, Path::Line({0, 12}, {0, 52}), palette::kSteel, 10, 3);
    Form(p, Tongue({0, -62}, 20, 14, 6), palette::kRed, 3);
    Gleam(p, {-34, -36}, {-40, -16}, {-38, 6});
}

void Gloves(Painter& p) {
    // The outline starts at the wrist, climbs the thumb side on the left and crosses the fingers
    // to the right. The cuff is painted afterwards and covers the open wrist at y = 64.
    const Path hand = Path()
                          .MoveTo({-34, 64})
                          .LineTo({-38, 2})
                          .LineTo({-50, -18})
                          .QuadTo({-50, -30}, {-38, -26})
                          .LineTo({-26, -12})
                          .LineTo({-30, -58})
                          .QuadTo({-22, -68}, {-14, -58})
                          .LineTo({-8, -22})
                          .LineTo({-4, -68})
                          .QuadTo({6, -76}, {12, -66})
                          .LineTo({12, -22})
                          .LineTo({22, -60})
                          .QuadTo({32, -66}, {36, -54})
                          .LineTo({30, -16})
                          .LineTo({44, -42})
                          .QuadTo({54, -44}, {52, -30})
                          .LineTo({36, 16})
                          .LineTo({34, 64})
                          .Close();
    Form(p, hand, Color::Hex(0xA0703F), kBold);
    Form(p, Path::Rectangle({-42, 40, 84, 28}, 6), palette::kSteel, kBold);
}

void Legs(Painter& p) {
    // The legs stay 4 away from the middle at the top, so mirroring leaves a gap of 8 between
    // them. The belt is drawn last because it bridges that gap and hides the upper edges at -64.
    BothSides(p, [&] {
        Form(p, Path::Polygon({{4, -64}, {46, -64}, {42, 66}, {14, 66}, {10, -10}}), palette::kSteel, kBold);
        Form(p, Path::Circle({28, 6}, 11), Shaded(palette::kSteel, 0.15f), 3);
    });
    Form(p, Path::Rectangle({-50, -70, 100, 18}, 5), palette::kWood, kBold);
    Form(p, Path::Rectangle({-9, -68, 18, 14}, 3), palette::kGold, 2.5f);
}

void Shoes(Painter& p) {
    const Path boot = Path()
                          .MoveTo({-34, -66})
                          .LineTo({12, -66})
                          .LineTo({14, 8})
                          .QuadTo({60, 16}, {64, 44})
                          .LineTo({64, 62})
                          .LineTo({-40, 62})
                          .LineTo({-36, 20})
                          .Close();
    Form(p, boot, Color::Hex(0x8A5A33), kBold);
    // The sole and the cuff overlap the boot's lower edge at 62 and upper edge at -66, so both
    // have to come after it.
    Form(p, Path::Rectangle({-44, 50, 112, 16}, 5), palette::kDarkWood, 3);
    Form(p, Path::Rectangle({-40, -70, 56, 18}, 5), Lit(Color::Hex(0x8A5A33), 0.2f), 3);
}

// --- the main value ---

void WeaponValue(Painter& p) {
    // Mirroring the tilted sword gives two that cross at the origin.
    BothSides(p, [&] { p.At({}, 0.85f, [&] { Sword(p); }); });
}

void ArmorValue(Painter& p) {
    Protection(p);
}

// --- the large pictures ---

void Rays(Painter& p, Color color) {
    Glow(p, {}, {165, 165}, color.WithAlpha(0.55f));
    for (int ray = 0; ray < 12; ++ray) {
        const float degrees = ray * 30.0f;
        // Each ray is 10 degrees wide at radius 70 and narrows to a point at 162, within the
        // panel's 170. With a ray every 30 degrees, 20 degrees of glow stay free between their
        // bases.
        p.Fill(Path::Polygon({Polar(degrees - 5, 70), Polar(degrees, 162), Polar(degrees + 5, 70)}),
               color.WithAlpha(0.35f));
    }
}

void GoldPanel(Painter& p) {
    Rays(p, palette::kGold);
    // The pile is listed from the bottom row up, so the upper coins overlap the lower ones. The
    // first entry spells out std::pair because the element type is deduced from it.
    for (const auto& [foot, scale] : {std::pair{Vec2{-62, 62}, 1.5f}, {Vec2{62, 64}, 1.5f}, {Vec2{0, 76}, 1.7f},
                                      {Vec2{-32, 18}, 1.6f}, {Vec2{34, 20}, 1.55f}, {Vec2{2, -28}, 1.7f}})
        Place(p, {Coin, palette::kGold}, foot, scale);
}

// White, to be tinted with the colour of an item's rarity.
void ItemCircle(Painter& p) {
    Inked(p, Path::Circle({}, 160), Brush::Radial({-30, -40}, 200, Color::White(), Color::Hex(0xC8C8C8)), 6);
    p.Stroke(Path::Circle({}, 140), Color::White().WithAlpha(0.8f), 5);
}

void PotionPanel(Painter& p) {
    Rays(p, palette::kRed);
    // The belly is an ellipse left open for 38 degrees at the top. Its ends fall at about x =
    // -26.7 and 26.7, close to the neck's 26, so the straight neck runs into the curve almost
    // without a step; changing the radii or the angles calls for a new neck width.
    const Path flask = Path().MoveTo({26, -78}).Arc({0, 38}, {82, 80}, -71, 251).LineTo({-26, -78}).Close();
    Form(p, Path::Rectangle({-21, -122, 42, 44}, 8), palette::kWood, 6);
    Inked(p, flask, Color::Hex(0xD8EEF2), 6);
    // The liquid uses the belly's centre with radii 10 smaller, which leaves a rim of glass around
    // it. Its arc ends near (-64, 5) and (64, 5), and the two curves between them form the wavy
    // surface. The gradient ends at 108, the lowest point: 38 + 70.
    p.Fill(Path().Arc({0, 38}, {72, 70}, -28, 208).QuadTo({-24, -10}, {0, 4}).QuadTo({28, 18}, {62, 6}).Close(),
           Vertical(0, 108, Color::Hex(0xFF6452), Shaded(palette::kRed, 0.25f)));
    p.Fill(Puffs({{{20, 48}, 10}, {{-4, 76}, 7}, {{30, 84}, 5}}), palette::kCream.WithAlpha(0.6f));
    // The lip covers the line at y = -78 where the stopper meets the neck, so it has to follow
    // both.
    Form(p, Path::Rectangle({-36, -86, 72, 20}, 10), Color::Hex(0xD8EEF2), 5);
    Gleam(p, {-56, 48}, {-60, 10}, {-36, -12});
}

void LevelPanel(Painter& p) {
    Rays(p, palette::kEmber);
    // Laurels around a medal whose middle is left plain for the number.
    BothSides(p, [&] {
        for (int leaf = 0; leaf < 6; ++leaf) {
            // The leaves run from 100 degrees, just left of the bottom, up the left side to 220.
            // Mirrored, they form a wreath of twelve that is open at the top.
            const float degrees = 100.0f + leaf * 24.0f;
            const Vec2 at = Polar(degrees, 118);
            // Turning each leaf along with its position lays its long axis along the ring instead
            // of pointing it at the medal.
            p.At(at, {1, 1}, degrees + 180, [&] {
                Form(p, Path::Ellipse({0, 0}, {11, 26}), Shaded(palette::kGreen, -0.1f), 2.5f);
            });
        }
    });
    // Star and discs shrink from 108 to 80 to 66, each leaving a border of the one before.
    Form(p, Star({}, 108, 88, 16), palette::kGold, 6);
    Form(p, Path::Circle({}, 80), palette::kEmber, 5);
    Inked(p, Path::Circle({}, 66), Lit(palette::kEmber, 0.25f), 3);
    Gleam(p, {-52, -28}, {-48, -52}, {-26, -62});
}

void FameChestPanel(Painter& p) {
    Rays(p, palette::kPurple);
    const Color wood = palette::kWood;
    // The glow goes down first, so that it shows only around the chest.
    Glow(p, {0, -30}, {110, 50}, palette::kGold.WithAlpha(0.9f));
    Form(p, Path().MoveTo({-110, -40}).CubicTo({-110, -120}, {110, -120}, {110, -40}).Close(), Lit(wood, 0.1f), 6);
    Form(p, Path::Rectangle({-110, -40, 220, 130}, 8), wood, 6);
    for (const float x : {-76.0f, 76.0f})
        Form(p, Path::Rectangle({x - 12, -96, 24, 186}, 4), palette::kGold, 4);
    // The lock plate spans -52 to -8 and so covers the seam at -40 where lid and box meet.
    Form(p, Path::Rectangle({-22, -52, 44, 44}, 6), palette::kGold, 4);
    p.Fill(Path::Circle({0, -34}, 6).Append(Path::Rectangle({-3, -32, 6, 14})), palette::kInk);
    for (const Vec2 at : {Vec2{-40, -58}, Vec2{34, -64}, Vec2{8, -90}})
        p.Fill(Star(at, 16, 5, 4), palette::kCream);
}

// --- the bonfire ---

// From a fresh fire (0) to embers (1).
void Bonfire(Painter& p, float burnt) {
    GroundShadow(p, 130);
    // The factor 1.15 makes the flames go out before the end: they are half burnt down to 0.425 at
    // burnt = 0.5 and gone from about 0.87, which leaves the last stretch to embers and smoke.
    const float flame = std::clamp(1.0f - burnt * 1.15f, 0.0f, 1.0f);
    const Color glow = Color::Mix(palette::kEmber, palette::kRed, burnt);
    // The glow never shrinks below 0.45 of its size, so the embers still light the ground once the
    // flames are gone.
    Glow(p, {0, -30}, {150 * (0.45f + 0.55f * flame), 110 * (0.45f + 0.55f * flame)}, glow.WithAlpha(0.5f));
    // Stones around the pit.
    for (int stone = 0; stone < 9; ++stone) {
        const float x = -110.0f + stone * 27.5f;
        // The outer stones sit higher: y is 10 in the middle and 1.2 at x = -110 and 110, which
        // bends the row around the front of the fire.
        const float y = 10.0f + std::abs(x) * -0.08f;
        Form(p, Path::Ellipse({x, y}, {19, 13}), Shaded(palette::kStone, (stone % 3) * 0.08f), 2.5f);
    }
    // Logs, which char as the fire burns.
    const Color log = Color::Mix(palette::kWood, palette::kDarkWood, burnt);
    BothSides(p, [&] {
        // The log's raised end sinks from -42 to -22 as it burns. The cut end below repeats this
        // expression and has to stay in step with it.
        Rod(p, Path::Line({-70, -6}, {62, -42 + 20 * burnt}), log, 22, 3);
        Inked(p, Path::Circle({62, -42 + 20 * burnt}, 10), Color::Mix(palette::kOldParchment, palette::kInk, burnt), 2);
    });
    // Embers glow brighter as the flames go down.
    Scatter scatter(7);
    // Each frame starts a new Scatter from the same number and takes the same count of values
    // whatever burnt is. Keep any new draws independent of burnt as well, or the embers would
    // shift between frames.
    for (int ember = 0; ember < 14; ++ember) {
        const Vec2 at = scatter.Within({-60, -34, 120, 26});
        p.Fill(Path::Circle(at, scatter.Between(4, 8)),
               Color::Mix(palette::kGold, palette::kRed, scatter.Between(0, 1)).WithAlpha(0.5f + 0.5f * burnt));
    }
    if (flame > 0) {
        // The height shrinks to nothing while the width keeps at least half its size, so a dying
        // fire becomes low and broad. Flame has its foot at the origin, so the flames sink towards
        // y = -24 instead of floating. At zero the block is skipped altogether.
        p.At({0, -24}, {1.6f * (0.5f + 0.5f * flame), 2.1f * flame}, 0, [&] { Flame(p, palette::kEmber); });
        for (const float x : {-38.0f, 40.0f})
            p.At({x, -18}, {0.8f * flame, 1.2f * flame}, x * 0.2f, [&] { Flame(p, palette::kEmber); });
    }
    // Smoke once the fire dies down.
    if (burnt > 0.4f) {
        // This rescales burnt from 0.4 to 1 into 0 to 1, so the smoke fades in from nothing and
        // overlaps with the last flames.
        const float smoke = (burnt - 0.4f) / 0.6f;
        p.Fill(Puffs({{{-6, -80}, 16}, {{12, -118}, 20}, {{-4, -160}, 24}, {{16, -200}, 22}}),
               palette::kStone.WithAlpha(0.45f * smoke));
    }
}

}  // namespace

void RegisterRewardPictures() {
    // The position in the header's arrays decides which drawing a path gets, so reordering those
    // arrays means reordering this table. The pointer type takes a Painter alone, which selects
    // the local Sword-style drawings over the props that also want a colour.
    constexpr std::pair<const char*, void (*)(Painter&)> kIcons[] = {
        {reward_pictures::kAttributeIcons[0], Vitality}, {reward_pictures::kAttributeIcons[1], Strength},
        {reward_pictures::kAttributeIcons[2], Protection}, {reward_pictures::kAttributeIcons[3], Luck},
        {reward_pictures::kAttributeIcons[4], Crit},       {reward_pictures::kItemTypeIcons[0], Axe},
        {reward_pictures::kItemTypeIcons[1], Chest},       {reward_pictures::kItemTypeIcons[2], Helm},
        {reward_pictures::kItemTypeIcons[3], Gloves},      {reward_pictures::kItemTypeIcons[4], Legs},
        {reward_pictures::kItemTypeIcons[5], Shoes},       {reward_pictures::kWeaponIcon, WeaponValue},
        {reward_pictures::kArmorIcon, ArmorValue}};
    for (const auto& [path, draw] : kIcons) engine::Pictures().Register(path, Framed(kIconBounds, draw));

    constexpr std::pair<const char*, void (*)(Painter&)> kPanels[] = {
        {reward_pictures::kGoldPanel, GoldPanel},
        {reward_pictures::kPotionPanel, PotionPanel},
        {reward_pictures::kLevelPanel, LevelPanel},
        {reward_pictures::kFameChestPanel, FameChestPanel},
        {reward_pictures::kItemCircle, ItemCircle}};
    for (const auto& [path, draw] : kPanels) engine::Pictures().Register(path, Framed(kPanelBounds, draw));

    // The first frame gets burnt = 0 and the last exactly 1; five frames would give 0, 0.25, 0.5,
    // 0.75 and 1. The division by size - 1 needs at least two frames.
    for (size_t frame = 0; frame < reward_pictures::kBonfire.size(); ++frame) {
        const float burnt = static_cast<float>(frame) / static_cast<float>(reward_pictures::kBonfire.size() - 1);
        engine::Pictures().Register(reward_pictures::kBonfire[frame],
                                    Framed(kBonfireBounds, [burnt](Painter& p) { Bonfire(p, burnt); }));
    }
}

}  // namespace emberlore::art
