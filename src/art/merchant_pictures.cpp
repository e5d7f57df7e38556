/*
 * Paints the merchant's offers, the chooser's slot buttons, the sold-out button and the lock, and
 * enters them in the engine's picture library by path. RegisterMerchantPictures only pairs paths
 * with painters; a painter runs later, when its picture is drawn, and keeps no state between runs.
 * The four chests are all built on Chest, with Keyhole or an emblem painted over it. Within a
 * painter the order of calls is the depth: what comes later covers what came before.
 */
#include "art/merchant_pictures.h"

#include <utility>

#include "art/icon_pictures.h"
#include "art/pictures.h"
#include "art/props.h"

// The offers are drawn around the origin in a square a little larger than an icon's, as they stand alone on
// their tiles; y points down.
namespace emberlore::art {
namespace {

constexpr Rect kOfferBounds{-100, -100, 200, 200};
constexpr float kBold = 5.0f;

// The curve bends towards control without touching it: on the equipment chest the controls (-60,
// -40), (-50, -62), (-24, -70) put its middle at (-46, -58.5).
void Gleam(Painter& p, Vec2 from, Vec2 control, Vec2 to) {
    p.Stroke(Path().MoveTo(from).QuadTo(control, to), Color::White().WithAlpha(0.7f), 6);
}

// A chest standing on the origin's row, its lid closed or lifted.
void Chest(Painter& p, Color wood, Color bands, bool open) {
    // The box ends at y = -22 + 92 = 70, so the shadow lies at its foot. It comes first, for the
    // box to stand on it.
    p.At({0, 70}, [&] { GroundShadow(p, 70); });
    if (open) {
        // The glow goes under lid and box, so light shows in the slit between the lifted lid's
        // lower edge at -34 and the rim band's top at -26.
        Glow(p, {0, -26}, {86, 46}, palette::kGold.WithAlpha(0.9f));
        Form(p, Path::Polygon({{-72, -34}, {72, -34}, {84, -86}, {-84, -86}}), Shaded(wood, 0.2f), kBold);
        Form(p, Path::Rectangle({-82, -98, 164, 16}, 6), Lit(wood, 0.1f), kBold);
    } else {
        // The controls at -84 only pull the curve: the closed lid's crown reaches -20 - 0.75 * 64
        // = -68.
        Form(p, Path().MoveTo({-76, -20}).CubicTo({-76, -84}, {76, -84}, {76, -20}).Close(), Lit(wood, 0.1f),
             kBold);
    }
    Form(p, Path::Rectangle({-76, -22, 152, 92}, 8), wood, kBold);
    // On a closed chest the bands run on over the lid, from -66 down to 70; on an open one they
    // start at the box's edge, -22. Both heights must end at the same foot.
    for (const float x : {-52.0f, 52.0f})
        Form(p, Path::Rectangle({x - 9, open ? -22.0f : -66.0f, 18, open ? 92.0f : 136.0f}, 3), bands, 3.5f);
    // The rim band comes last: it spans -26 to -12 and so hides the seam where the closed lid ends
    // at -20 and the box begins at -22.
    Form(p, Path::Rectangle({-76, -26, 152, 14}, 4), bands, 3.5f);
}

// Call it after Chest, or the box covers it. With at on the origin the plate spans y -16 to 18 and
// overlaps the rim band like a clasp.
void Keyhole(Painter& p, Vec2 at) {
    Form(p, Path::Rectangle({at.x - 16, at.y - 16, 32, 34}, 5), palette::kGold, 3.5f);
    p.Fill(Path::Circle({at.x, at.y - 3}, 5).Append(Path::Rectangle({at.x - 2.5f, at.y - 1, 5, 12})),
           palette::kInk);
}

void EquipmentChest(Painter& p) {
    Chest(p, palette::kWood, palette::kSteel, false);
    Keyhole(p, {0, 0});
    Gleam(p, {-60, -40}, {-50, -62}, {-24, -70});
}

void DailyChest(Painter& p) {
    // The morning sun behind it: a chest a day.
    p.At({0, -30}, [&] {
        for (int ray = 0; ray < 12; ++ray) {
            // Twelve rays 15 degrees apart, moved by half a step, run from 187.5 to 352.5 degrees.
            // That fans them evenly over the upper half, as angles from 180 to 360 lie above the
            // centre when y points down.
            const float degrees = 180.0f + ray * 15.0f + 7.5f;
            p.Fill(Path::Polygon({Polar(degrees - 4, 56), Polar(degrees, 74), Polar(degrees + 4, 56)}),
                   palette::kEmber.WithAlpha(0.75f));
        }
        // The half disc's flat edge lies at y = -30, behind the closed lid that is painted next,
        // so the sun seems to rise from behind the chest.
        Form(p, Path().Arc({}, {54, 54}, 180, 360).Close(), palette::kGold, 4);
    });
    Chest(p, Shaded(palette::kWood, 0.05f), palette::kGold, false);
    Keyhole(p, {0, 0});
}

void SpecialistChest(Painter& p) {
    // Shrinking and lowering the chest makes room above it: the lifted lid's top moves from -98 to
    // 18 - 0.8 * 98 = -60.4, while the foot stays near the bottom at 74.
    p.At({0, 18}, 0.8f, [&] { Chest(p, Shaded(palette::kBlue, 0.2f), palette::kGold, true); });
    // What it holds is the player's choice: a helm rising out of the glow.
    p.At({0, -68}, 0.7f, [&] {
        Form(p, Path().MoveTo({-38, 34}).Arc({0, 4}, {37, 34}, 180, 360).LineTo({38, 34}).Close(),
             palette::kSteel, kBold);
        Rod(p, Path::Line({0, -30}, {0, 30}), palette::kGold, 7);
    });
    for (const Vec2 at : {Vec2{-58, -76}, Vec2{60, -66}}) p.Fill(Star(at, 12, 4, 4), palette::kCream);
}

void FameChest(Painter& p) {
    // The same shift and scale as for the specialist chest, so that both stand alike on their
    // tiles.
    p.At({0, 18}, 0.8f, [&] { Chest(p, Shaded(palette::kPurple, 0.1f), palette::kGold, true); });
    Form(p, Star({0, -66}, 30, 13, 5), palette::kGold, 4);
    for (const Vec2 at : {Vec2{-56, -74}, Vec2{56, -78}}) p.Fill(Star(at, 11, 4, 4), palette::kCream);
}

void Potion(Painter& p) {
    GroundShadow(p, 56);
    // The arc runs from -72 round the bottom to 252 degrees, its mirror image, and leaves 36
    // degrees open at the top. Its ends lie at x = ±18.5, which is why the neck's sides stand at
    // ±18.
    const Path flask = Path().MoveTo({18, -56}).Arc({0, 20}, {60, 60}, -72, 252).LineTo({-18, -56}).Close();
    Form(p, Path::Rectangle({-15, -86, 30, 32}, 6), palette::kWood, kBold);
    Inked(p, flask, Color::Hex(0xD8EEF2), kBold);
    // The liquid's radius of 53 inside the flask's 60 leaves a rim of glass. Its two curves bend
    // opposite ways, one up and one down, to make a rippled surface.
    p.Fill(Path().Arc({0, 20}, {53, 53}, -25, 205).QuadTo({-18, -8}, {0, 0}).QuadTo({20, 8}, {48, 0}).Close(),
           Vertical(-6, 76, Color::Hex(0xFF6452), Shaded(palette::kRed, 0.25f)));
    p.Fill(Puffs({{{16, 30}, 8}, {{-4, 52}, 5}, {{24, 58}, 4}}), palette::kCream.WithAlpha(0.6f));
    // The collar covers the place where the cork, ending at -54, slips into the neck, which begins
    // at -56.
    Form(p, Path::Rectangle({-26, -60, 52, 14}, 7), Color::Hex(0xD8EEF2), 4);
    Gleam(p, {-40, 30}, {-44, 4}, {-26, -10});
}

void WeaponTraining(Painter& p) {
    // A straw target with two practice swords crossed before it.
    Rod(p, Path::Line({0, 40}, {0, 92}), palette::kDarkWood, 12, kBold);
    // The rings are full discs, so they must go from the largest to the smallest; a larger one
    // painted later would hide those inside it.
    Form(p, Path::Circle({0, -4}, 66), palette::kOldParchment, kBold);
    Inked(p, Path::Circle({0, -4}, 46), palette::kRed, 3);
    Inked(p, Path::Circle({0, -4}, 27), palette::kCream, 3);
    Inked(p, Path::Circle({0, -4}, 10), palette::kRed, 3);
    // Both swords turn about (0, 6), where they cross; the second lies over the first.
    for (const float degrees : {-38.0f, 38.0f})
        p.At({0, 6}, {1.25f, 1.25f}, degrees, [&] { Sword(p, palette::kSteel); });
}

void Blessing(Painter& p) {
    // The elder's light over a heart.
    Glow(p, {0, -6}, {96, 96}, palette::kGold.WithAlpha(0.7f));
    for (int ray = 0; ray < 8; ++ray) {
        // The half step of 22.5 degrees keeps the rays off the vertical, so the halo above sits
        // between two of them.
        const float degrees = ray * 45.0f + 22.5f;
        p.Fill(Path::Polygon({Polar(degrees - 6, 60), Polar(degrees, 98), Polar(degrees + 6, 60)}),
               palette::kGold.WithAlpha(0.6f));
    }
    Form(p, Path::Ellipse({0, -78}, {42, 12}), palette::kGold, 4);
    // Cutting a smaller ellipse out of the larger leaves a band 12 wide at the sides and 6 at top
    // and bottom, like a ring seen at a slant.
    p.Erase(Path::Ellipse({0, -78}, {30, 6}));
    const Path heart = Path()
                           .MoveTo({0, 62})
                           .CubicTo({-96, -4}, {-40, -80}, {0, -26})
                           .CubicTo({40, -80}, {96, -4}, {0, 62})
                           .Close();
    Form(p, heart, palette::kRed, kBold);
    Gleam(p, {-42, -6}, {-42, -28}, {-24, -34});
}

void Luck(Painter& p) {
    // A talisman on its cord.
    p.Stroke(Path().MoveTo({-50, -94}).QuadTo({0, -40}, {50, -94}), palette::kDarkWood, 6);
    Form(p, Path::Circle({0, 10}, 72), palette::kGold, kBold);
    Inked(p, Path::Circle({0, 10}, 58), palette::kCream, 3);
    const Color leaf = Shaded(palette::kGreen, -0.2f);
    p.At({0, 8}, 0.78f, [&] {
        // The leaves lie 30 from the middle with a radius of 29: neighbours overlap, but a small
        // hole stays open in the centre. The disc painted last closes it and covers the top of the
        // stem.
        for (const Vec2 centre : {Vec2{0, -30}, Vec2{30, 0}, Vec2{0, 30}, Vec2{-30, 0}})
            Form(p, Path::Circle(centre, 29), leaf, kBold);
        Rod(p, Path().MoveTo({6, 20}).QuadTo({22, 50}, {40, 66}), leaf, 9, kBold);
        p.Fill(Path::Circle({}, 11), Shaded(palette::kGreen, 0.1f));
    });
    // The bead sits on the medal's upper edge, 10 - 72 = -62, and hides the lowest point of the
    // cord, which hangs to -67.
    Form(p, Path::Circle({0, -62}, 10), palette::kGold, 3.5f);
}

void Charisma(Painter& p) {
    // A purse that opens easier: coins spilling out.
    GroundShadow(p, 78);
    const Color leather = Shaded(palette::kWood, 0.1f);
    Form(p,
         Path()
             .MoveTo({-28, -42})
             .CubicTo({-96, -10}, {-90, 74}, {0, 74})
             .CubicTo({90, 74}, {96, -10}, {28, -42})
             .Close(),
         leather, kBold);
    Form(p, Path::Polygon({{-34, -46}, {-48, -76}, {-16, -62}, {0, -84}, {16, -62}, {48, -76}, {34, -46}}),
         Lit(leather, 0.15f), kBold);
    // The red tie is painted after bag and frill because it hides the join between them, at -42
    // and -46.
    Rod(p, Path().MoveTo({-36, -44}).QuadTo({0, -32}, {36, -44}), palette::kRed, 8, 3);
    // Only the first entry spells out its type; the list's element type is deduced from it and the
    // others are converted. Later coins overlap earlier ones.
    for (const auto& [at, scale] :
         {std::pair{Vec2{44, 66}, 0.8f}, {Vec2{66, 56}, 0.75f}, {Vec2{58, 36}, 0.75f}})
        Place(p, {Coin, palette::kGold}, at, scale);
    Form(p, Path::Circle({0, 20}, 22), palette::kGold, 4);
    p.Fill(Star({0, 20}, 12, 5, 5), Shaded(palette::kGold, 0.3f));
}

void Reset(Painter& p) {
    // Spent points flow back: an arrow around the skill star.
    Form(p, Star({0, 0}, 40, 18, 5), palette::kEmber, kBold);
    // From -60 to 230 the arc covers 290 degrees and leaves a gap of 70 at the upper left.
    const Path arc = Path().Arc({}, {72, 72}, -60, 230);
    Rod(p, arc, palette::kBlue, 14, kBold);
    p.At(Polar(-60, 72), {1, 1}, 30, [&] {
        Form(p, Path::Polygon({{-24, -4}, {24, -4}, {0, 30}}), palette::kBlue, kBold);
    });
}

void SkinShop(Painter& p) {
    // A standing mirror with a coat hung beside it.
    Rod(p, Path::Line({-30, 50}, {-42, 96}), palette::kDarkWood, 8, 3);
    Rod(p, Path::Line({30, 50}, {42, 96}), palette::kDarkWood, 8, 3);
    Form(p, Path::Ellipse({0, -10}, {56, 78}), palette::kGold, kBold);
    Inked(p, Path::Ellipse({0, -10}, {44, 66}),
          Brush::Linear({-40, -70}, {40, 50}, Color::Hex(0xD9EEF5), Color::Hex(0x8DB3C4)), 3);
    Gleam(p, {-26, -40}, {-24, -58}, {-8, -66});
    // The reflection: a head and shoulders in thin ink, small enough to stay within the glass.
    p.Fill(Path::Circle({0, -22}, 13).Append(Path::Rectangle({-22, -6, 44, 52}, 16)),
           palette::kInk.WithAlpha(0.25f));
    const Path coat = Path::Polygon({{60, -70}, {92, -58}, {98, 36}, {54, 36}});
    Form(p, coat, palette::kRed, 4);
    p.Stroke(Path().Arc({76, -76}, {8, 8}, 180, 400), palette::kSteel, 4);
}

void Hell(Painter& p) {
    Glow(p, {0, -4}, {82, 80}, palette::kEmber.WithAlpha(0.8f));
    // HellGate builds upwards from its foot, so the foot goes near the lower edge; the arch's top,
    // at -142 in its own units, lands at 88 - 1.05 * 142, about -61.
    Place(p, {HellGate, palette::kStone}, {0, 88}, 1.05f);
}

// --- the chooser's slots ---

// The hero's figure in faded ink with one slot lit in gold, on a square button.
void Slot(Painter& p, int slot) {
    Form(p, Path::Rectangle({-92, -92, 184, 184}, 22), palette::kWood, kBold);
    Inked(p, Path::Rectangle({-78, -78, 156, 156}, 14), palette::kParchment, 3);
    const Color dim = palette::kFadedInk.WithAlpha(0.45f);
    // The numbers given here and to draw are indices into kSlotButtons: 0 weapon, 1 chest, 2 helm,
    // 3 gloves, 4 legs, 5 shoes. Reordering that array means renumbering these calls.
    const auto part = [&](int kind) { return kind == slot ? Color(palette::kGold) : dim; };
    const auto draw = [&](int kind, const Path& path) {
        if (kind == slot) {
            Form(p, path, palette::kGold, 3.5f);
        } else {
            p.Fill(path, dim);
        }
    };
    if (slot >= 0) Glow(p, {0, 0}, {70, 70}, palette::kCream.WithAlpha(0.6f));
    draw(2, Path::Circle({-10, -50}, 15));                                                        // helm
    draw(1, Path::Rectangle({-32, -32, 44, 52}, 12));                                             // chest
    // The arms belong to no slot and stay dim; the gloves are placed at their ends.
    p.Stroke(Path::Line({-30, -24}, {-44, 14}).Append(Path::Line({10, -24}, {24, 14})), dim, 9);  // arms
    draw(3, Path::Circle({-45, 22}, 8).Append(Path::Circle({25, 22}, 8)));                        // gloves
    draw(4, Path::Rectangle({-28, 20, 15, 38}, 5).Append(Path::Rectangle({-7, 20, 15, 38}, 5)));  // legs
    draw(5, Path::Ellipse({-25, 62}, {13, 7}).Append(Path::Ellipse({4, 62}, {13, 7})));           // shoes
    p.At({52, -6}, 0.9f, [&] {
        if (slot == 0) {
            Sword(p, part(0));
        } else {
            // Blade and guard overlap from y 26 to 30 and share one Fill, since two fills of this
            // translucent ink would show darker there.
            p.Fill(Path::Polygon({{-5, -50}, {0, -62}, {5, -50}, {5, 30}, {-5, 30}})
                       .Append(Path::Rectangle({-18, 26, 36, 8})),
                   dim);
        }
    });
}

void SoldOutButton(Painter& p) {
    const Vec2 size = p.size();
    Inked(p, Path::Rectangle({4, 4, size.x - 8, size.y - 8}, 16), Color::Hex(0x8C8378), 3.5f);
    // The face ends 9 units above the base, which then shows as the button's thickness: at a
    // height of 96 the face stops at 83 and the base at 92.
    p.Fill(Path::Rectangle({6, 6, size.x - 12, size.y - 19}, 16),
           Brush::Linear({0, 0}, {0, size.y}, Color::Hex(0xD4CDC2), Color::Hex(0xABA397)));
}

void Lock(Painter& p) {
    // The second MoveTo starts the left leg as a stroke of its own. Both legs end at y = 4, below
    // the body's top at -6, so the body must be painted after them.
    Rod(p, Path().Arc({0, -18}, {30, 34}, 180, 360).LineTo({30, 4}).MoveTo({-30, 4}).LineTo({-30, -18}),
        palette::kSteel, 12, kBold);
    Form(p, Path::Rectangle({-50, -6, 100, 82}, 12), palette::kGold, kBold);
    p.Fill(Path::Circle({0, 24}, 10).Append(Path::Polygon({{-6, 28}, {6, 28}, {9, 56}, {-9, 56}})),
           palette::kInk);
}

}  // namespace

void RegisterMerchantPictures() {
    constexpr std::pair<const char*, void (*)(Painter&)> kOffers[] = {
        {merchant_pictures::kDailyChest, DailyChest},
        {merchant_pictures::kPotion, Potion},
        {merchant_pictures::kEquipmentChest, EquipmentChest},
        {merchant_pictures::kSpecialistChest, SpecialistChest},
        {merchant_pictures::kWeaponTraining, WeaponTraining},
        {merchant_pictures::kBlessing, Blessing},
        {merchant_pictures::kLuck, Luck},
        {merchant_pictures::kCharisma, Charisma},
        {merchant_pictures::kFameChest, FameChest},
        {merchant_pictures::kReset, Reset},
        {merchant_pictures::kSkinShop, SkinShop},
        {merchant_pictures::kHell, Hell},
        {merchant_pictures::kLock, Lock},
        // The same lock, inline, on a locked skin's button.
        {icon_pictures::kLockInline, Lock}};
    engine::PictureLibrary& pictures = engine::Pictures();
    for (const auto& [path, draw] : kOffers) pictures.Register(path, Framed(kOfferBounds, draw));
    // The index is captured by value because the painter runs long after this loop has ended.
    for (size_t slot = 0; slot < merchant_pictures::kSlotButtons.size(); ++slot)
        pictures.Register(merchant_pictures::kSlotButtons[slot],
                          Framed(kOfferBounds, [slot](Painter& p) { Slot(p, static_cast<int>(slot)); }));
    pictures.Register(merchant_pictures::kSoldOutButton, SlicedSquare(96, 28, SoldOutButton));
}

}  // namespace emberlore::art
