/*
 * Paints the game's icons in code and registers each under its picture path, framed by one common
 * square. Coordinates run from -80 to 80 with y downwards, and each drawing is a plain function
 * that gets a painter and keeps nothing between calls. Pieces are laid down from back to front, so
 * the order of calls decides what covers what, and later pieces often hide the ends and seams of
 * earlier ones.
 */
#include "art/icon_pictures.h"

#include "art/pictures.h"
#include "art/props.h"

// An icon is drawn around the origin.
namespace emberlore::art {
namespace {

constexpr Rect kIconBounds{-80, -80, 160, 160};
constexpr float kBold = 4.5f;

// Goes on last in each icon that uses it, since a later form could cover it; at 0.7 alpha the
// colour below still shows through.
void Gleam(Painter& p, Vec2 from, Vec2 control, Vec2 to) {
    p.Stroke(Path().MoveTo(from).QuadTo(control, to), Color::White().WithAlpha(0.7f), 6);
}

void Compass(Painter& p) {
    Form(p, Path::Circle({}, 60), palette::kGold, kBold);
    Inked(p, Path::Circle({}, 47), palette::kCream, 3);
    p.Fill(Star({}, 43, 11, 4), palette::kOldParchment);
    // Only the needle is turned; the star on the dial stays upright. The needle's halves meet
    // along the line from (-14, 0) to (14, 0), and the cap of radius 7 painted afterwards covers
    // the pivot.
    p.At({}, {1, 1}, 38, [&] {
        Form(p, Path::Polygon({{-14, 0}, {0, -56}, {14, 0}}), palette::kRed, 3);
        Form(p, Path::Polygon({{-14, 0}, {0, 56}, {14, 0}}), palette::kBlue, 3);
    });
    Form(p, Path::Circle({}, 7), palette::kGold, 3);
}

void Checklist(Painter& p) {
    Form(p, Path::Rectangle({-50, -58, 100, 122}, 10), palette::kWood, kBold);
    Inked(p, Path::Rectangle({-39, -46, 78, 99}, 3), palette::kCream, 2);
    Form(p, Path::Rectangle({-22, -68, 44, 24}, 7), palette::kSteel, 3.5f);
    // Each row spans y - 8 to y + 7, so the three run from -30 to 41, inside the sheet's -46 to
    // 53. A fourth at the same step of 28 would not fit.
    for (const float y : {-22.0f, 6.0f, 34.0f}) {
        p.Stroke(Path::Polyline({{-30, y}, {-23, y + 7}, {-11, y - 8}}), Shaded(palette::kGreen, 0.15f), 6);
        p.Stroke(Path::Line({1, y}, {29, y}), palette::kFadedInk, 5);
    }
}

void Trophy(Painter& p) {
    BothSides(p, [&] {
        Rod(p, Path().MoveTo({36, -42}).CubicTo({74, -50}, {64, -2}, {22, 4}), palette::kGold, 7, kBold);
    });
    Form(p, Path::Polygon({{-7, 10}, {7, 10}, {9, 34}, {24, 48}, {-24, 48}, {-9, 34}}), palette::kGold,
         kBold);
    // Both control points lie at y 46, but the curve itself sinks only to 0.25 * -60 + 0.75 * 46 =
    // 19.5. That is below the stem's top at 10, so cup and stem overlap without a gap.
    Form(p, Path().MoveTo({-42, -60}).LineTo({42, -60}).CubicTo({46, 46}, {-46, 46}, {-42, -60}).Close(),
         palette::kGold, kBold);
    Form(p, Path::Rectangle({-36, 46, 72, 18}, 5), palette::kWood, kBold);
    p.Fill(Star({2, -24}, 21, 9.5f, 5), palette::kEmber);
    Gleam(p, {-31, -48}, {-31, -26}, {-25, -14});
}

void QuestScroll(Painter& p) {
    Form(p, Path::Rectangle({-43, -50, 86, 100}), palette::kParchment, kBold);
    for (const float y : {-66.0f, 44.0f})
        Form(p, Path::Rectangle({-56, y, 112, 22}, 11), palette::kOldParchment, kBold);
    Form(p, Path::Polygon({{-10, -32}, {10, -32}, {5, 8}, {-5, 8}}).Append(Path::Circle({0, 25}, 7.5f)),
         palette::kEmber, 3);
}

void Helmet(Painter& p) {
    p.At({-4, -34}, {1, 1}, 52, [&] { Form(p, Tongue({-8, 0}, 44, 66, 20), palette::kRed, kBold); });
    const Path helmet =
        Path().MoveTo({-48, 48}).Arc({0, 2}, {46, 48}, 180, 360).LineTo({48, 48}).LineTo({0, 68}).Close();
    Form(p, helmet, palette::kSteel, kBold);
    p.Shape(Path::Polygon({{-35, 4}, {35, 4}, {33, 18}, {8, 22}, {6, 52}, {-6, 52}, {-8, 22}, {-33, 18}}),
            palette::kInk, palette::kGold, 3.5f);
    Rod(p, Path::Line({0, -44}, {0, -4}), palette::kGold, 8);
    Gleam(p, {-34, -10}, {-31, -27}, {-17, -34});
}

void Backpack(Painter& p) {
    Rod(p, Path().Arc({0, -48}, {20, 17}, 180, 360), palette::kWood, 7, kBold);
    // One wide slab behind the body makes both side pockets: it reaches x 64 and the body 48, so
    // 16 shows on each side.
    Form(p, Path::Rectangle({-64, 6, 128, 46}, 12), Shaded(palette::kWood, 0.15f), kBold);
    Form(p, Path::Rectangle({-48, -46, 96, 110}, 24), Lit(palette::kWood, 0.1f), kBold);
    Form(p,
         Path().MoveTo({-50, -8}).CubicTo({-58, -66}, {58, -66}, {50, -8}).QuadTo({0, 30}, {-50, -8}).Close(),
         Color::Hex(0xC98A4B), 3.5f);
    Rod(p, Path::Line({0, -6}, {0, 38}), palette::kDarkWood, 12, 2);
    Rod(p, Path::Rectangle({-11, 2, 22, 20}, 4), palette::kGold, 5, 2);
}

void Gear(Painter& p) {
    Path gear;
    // Eight teeth of four points: each is 28 degrees wide at radius 48 and 16 degrees at 66. The
    // first spans -14 to 14 and the next starts at 31, so 17 degrees of rim lie between them.
    for (float degrees = 0; degrees < 360; degrees += 45) {
        gear.LineTo(Polar(degrees - 14, 48))
            .LineTo(Polar(degrees - 8, 66))
            .LineTo(Polar(degrees + 8, 66))
            .LineTo(Polar(degrees + 14, 48));
    }
    Form(p, gear.Close(), palette::kSteel, kBold);
    p.Stroke(Path::Circle({}, 33), Shaded(palette::kSteel, 0.25f), 4);
    p.Fill(Path::Circle({}, 21), palette::kInk);
    // Has to follow the ink disc: it takes out radius 16.5 and leaves a ring 4.5 wide as the
    // hole's outline.
    p.Erase(Path::Circle({}, 21 - kBold));
}

void Coins(Painter& p) {
    Place(p, {Coin, Shaded(palette::kGold, 0.1f)}, {22, -18}, 1.15f);
    Place(p, {Coin, palette::kGold}, {-14, 12}, 1.35f);
}

void Potion(Painter& p) {
    // At -71 and 251 degrees the ellipse is about 15 from the axis (47 * cos 71), the same as the
    // neck's walls, so neck and belly join without a step.
    const Path flask = Path().MoveTo({15, -46}).Arc({0, 22}, {47, 46}, -71, 251).LineTo({-15, -46}).Close();
    Form(p, Path::Rectangle({-12, -70, 24, 26}, 5), palette::kWood, kBold);
    Inked(p, flask, Color::Hex(0xD8EEF2), kBold);
    // The liquid's ellipse is 6 smaller than the glass each way. Its arc ends at about (-36, 3)
    // and the two curves lead back to (36, 3) as a wavy surface, so changing the angles means
    // moving that end point too.
    p.Fill(
        Path().Arc({0, 22}, {41, 40}, -28, 208).QuadTo({-14, -6}, {0, 2}).QuadTo({16, 10}, {36, 3}).Close(),
        Vertical(0, 62, Color::Hex(0xFF6452), Shaded(palette::kRed, 0.25f)));
    p.Fill(Puffs({{{12, 28}, 6}, {{-2, 44}, 4}}), palette::kCream.WithAlpha(0.6f));
    Form(p, Path::Rectangle({-21, -50, 42, 12}, 6), Color::Hex(0xD8EEF2), 3.5f);
    Gleam(p, {-32, 28}, {-35, 6}, {-20, -7});
}

void Heart(Painter& p) {
    // The control points reach x 112, outside the frame, but the curve itself bulges only to about
    // 61.
    Form(p,
         Path()
             .MoveTo({0, 62})
             .CubicTo({-112, -12}, {-44, -92}, {0, -32})
             .CubicTo({44, -92}, {112, -12}, {0, 62})
             .Close(),
         palette::kRed, kBold);
    Gleam(p, {-47, -12}, {-48, -34}, {-29, -38});
}

void Rest(Painter& p) {
    Place(p, {Campfire, palette::kEmber}, {0, 56}, 1.5f);
}

void OpenMap(Painter& p) {
    const Path sheet = Path::Polygon(
        {{-64, -42}, {-22, -54}, {22, -42}, {64, -54}, {64, 44}, {22, 56}, {-22, 44}, {-64, 56}});
    Form(p, sheet, palette::kParchment, kBold);
    // The land comes before the shade on the middle panel, so that it darkens along with the
    // paper; the trail and the cross come after and keep their full colour.
    p.Fill(
        Path::Blob({{-52, -20}, {-20, -36}, {14, -24}, {50, -36}, {52, 14}, {22, 38}, {-14, 26}, {-50, 38}}),
        Lit(palette::kGreen, 0.35f));
    p.Fill(Path::Polygon({{-22, -54}, {22, -42}, {22, 56}, {-22, 44}}), palette::kInk.WithAlpha(0.16f));
    p.Fill(Puffs({{{-40, 22}, 4}, {{-28, 11}, 4}, {{-13, 7}, 4}, {{2, 10}, 4}, {{16, 4}, 4}}), palette::kInk);
    p.Stroke(Path::Line({26, -22}, {46, -2}).Append(Path::Line({46, -22}, {26, -2})), palette::kRed, 8);
}

void ClosedMap(Painter& p) {
    p.At({}, {1, 1}, 42, [&] {
        const Brush roll = Brush::Linear({-22, 0}, {22, 0}, palette::kCream, palette::kOldParchment);
        Inked(p, Path::Rectangle({-22, -68, 44, 138}, 12), roll, kBold);
        Inked(p, Path::Ellipse({0, -62}, {20, 9}), palette::kOldParchment, 3);
        p.Stroke(Path().Arc({1, -62}, {9, 3.5f}, 0, 290), palette::kInk, 2.5f);
        Form(p, Path::Rectangle({-24, -6, 48, 16}, 3), palette::kRed, 3);
    });
    // Outside the turn, the seal stays upright. The ribbon's centre at (0, 2) is so close to the
    // pivot that the turn hardly moves it, so the seal still sits on it.
    Form(p, Star({0, 3}, 17, 14, 9), palette::kGold, 3);
}

// Difficulty: a skull on an ember, read at the size of a letter.
void HardMode(Painter& p) {
    Form(p, Path::Circle({}, 66), palette::kEmber, kBold);
    Form(p, Path::Circle({0, -10}, 40), palette::kCream, kBold);
    Form(p, Path::Rectangle({-22, 18, 44, 26}, 6), palette::kCream, kBold);
    p.Fill(Path::Circle({-16, -12}, 11), palette::kInk);
    p.Fill(Path::Circle({16, -12}, 11), palette::kInk);
    p.Fill(Path::Polygon({{0, 2}, {-6, 14}, {6, 14}}), palette::kInk);
    for (const float x : {-11.0f, 0.0f, 11.0f}) Rod(p, Path::Line({x, 26}, {x, 42}), palette::kInk, 3);
}

// Luck, light for dark ground: a four-leaf clover.
void Clover(Painter& p) {
    const Color leaf = Shaded(palette::kGreen, -0.25f);
    // Each leaf's radius equals its distance from the origin, so all four touch in the middle,
    // where the disc of radius 12 later covers the join.
    for (const Vec2 centre : {Vec2{0, -30}, Vec2{30, 0}, Vec2{0, 30}, Vec2{-30, 0}})
        Form(p, Path::Circle(centre, 30), leaf, kBold);
    Rod(p, Path().MoveTo({6, 20}).QuadTo({22, 50}, {40, 66}), leaf, 9, kBold);
    p.Fill(Path::Circle({}, 12), Shaded(palette::kGreen, 0.1f));
}

// Charisma: a crown, which the merchants bow to.
void Crown(Painter& p) {
    const Path crown = Path::Polygon({{-58, 40}, {-64, -34}, {-30, 2}, {0, -50}, {30, 2}, {64, -34}, {58, 40}});
    Form(p, crown, palette::kGold, kBold);
    Form(p, Path::Rectangle({-60, 34, 120, 24}, 6), Shaded(palette::kGold, 0.15f), kBold);
    for (const Vec2 at : {Vec2{-64, -40}, Vec2{0, -56}, Vec2{64, -40}}) Form(p, Path::Circle(at, 10), palette::kCream, 3);
    Form(p, Path::Circle({0, 46}, 7), palette::kRed, 2.5f);
}

// Vitality: a heart.
void SmallHeart(Painter& p) {
    Form(p,
         Path().MoveTo({0, 60}).CubicTo({-104, -10}, {-44, -88}, {0, -30}).CubicTo({44, -88}, {104, -10}, {0, 60}).Close(),
         Lit(palette::kRed, 0.1f), kBold);
    Gleam(p, {-44, -10}, {-45, -32}, {-27, -36});
}

// Attack: a sword, point up, leaning.
void Blade(Painter& p) {
    p.At({0, -4}, {1.1f, 1.1f}, 35, [&] { Sword(p, palette::kSteel); });
}

// Armour: a round-topped shield with a boss.
void ArmorShield(Painter& p) {
    const Path shield = Path()
                            .MoveTo({-56, -58})
                            .LineTo({56, -58})
                            .CubicTo({60, 10}, {30, 46}, {0, 66})
                            .CubicTo({-30, 46}, {-60, 10}, {-56, -58})
                            .Close();
    Form(p, shield, palette::kSteel, kBold);
    // The ridge ends at y 54, short of the tip at 66, and the boss goes on after it to cover part
    // of its length.
    p.Stroke(Path::Line({0, -50}, {0, 54}), Shaded(palette::kSteel, 0.3f), 7);
    Form(p, Path::Circle({0, -6}, 15), palette::kGold, 3);
    Gleam(p, {-40, -46}, {-42, -10}, {-28, 14});
}

// Life: a full red flask with a white cross, so that it reads apart from vitality's heart.
void LifeFlask(Painter& p) {
    Form(p, Path::Rectangle({-14, -68, 28, 26}, 5), palette::kWood, 3.5f);
    Form(p, Path::Circle({0, 12}, 52), Lit(palette::kRed, 0.05f), kBold);
    // Both bars are centred on (0, 12), the middle of the flask, so moving the flask means moving
    // the cross.
    p.Fill(Path::Rectangle({-9, -14, 18, 52}, 3).Append(Path::Rectangle({-26, 3, 52, 18}, 3)),
           palette::kCream);
    Gleam(p, {-36, -4}, {-38, -22}, {-22, -30});
}

// Critical hits: a burst with a bright heart.
void CritBurst(Painter& p) {
    Form(p, Star({}, 70, 30, 8), palette::kGold, kBold);
    Form(p, Star({}, 36, 16, 8), Lit(palette::kEmber, 0.2f), 3);
}

}  // namespace

void RegisterIconPictures() {
    constexpr std::pair<const char*, void (*)(Painter&)> kIcons[] = {
        {icon_pictures::kMap, Compass},
        {icon_pictures::kTasks, Checklist},
        {icon_pictures::kLeaderboards, Trophy},
        {icon_pictures::kQuests, QuestScroll},
        {icon_pictures::kCharacter, Helmet},
        {icon_pictures::kInventory, Backpack},
        {icon_pictures::kSettings, Gear},
        {icon_pictures::kGold, Coins},
        {icon_pictures::kPotion, Potion},
        {icon_pictures::kHeart, Heart},
        {icon_pictures::kRest, Rest},
        {icon_pictures::kOpenMap, OpenMap},
        {icon_pictures::kClosedMap, ClosedMap},
        {icon_pictures::kHardModeInline, HardMode},
        {icon_pictures::kLuckInline, Clover},
        {icon_pictures::kCharismaInline, Crown},
        {icon_pictures::kVitalityInline, SmallHeart},
        {icon_pictures::kAttackInline, Blade},
        {icon_pictures::kArmorInline, ArmorShield},
        {icon_pictures::kLifeInline, LifeFlask},
        {icon_pictures::kCritInline, CritBurst}};
    // A new icon needs a row in the table as well as a drawing function, and has to fit the frame
    // that all rows share.
    for (const auto& [path, draw] : kIcons) engine::Pictures().Register(path, Framed(kIconBounds, draw));
}

}  // namespace emberlore::art
