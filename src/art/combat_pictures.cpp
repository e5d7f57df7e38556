/*
 * Draws the pictures of the combat view from code and enters them in the picture library under the
 * keys of combat_pictures. RegisterCombatPictures hands over a size and a drawing function for
 * each key, so a lookup can find them only after it has run. Signs, effect lights and bottles are
 * drawn around the origin within fixed bounds, while frames, plates and the header take their
 * measures from the painter's size. The drawing functions keep no state; within each one, later
 * shapes cover earlier ones, so the order of calls matters.
 */
#include "art/combat_pictures.h"

#include <cmath>
#include <functional>
#include <utility>

#include "art/drawing.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

// Centred on the origin and reaching 64 units each way, outline included. Crit's star, with its
// radius of 60, leaves just 4 units to spare.
constexpr Rect kSignBounds{-64, -64, 128, 128};
// Smaller than the signs: 48 units each way, so shapes can't be moved over from a sign without
// checking their extent.
constexpr Rect kEffectBounds{-48, -48, 96, 96};
constexpr float kBold = 4.0f;

// A long plate whose ends are capped in gold; the fill is drawn inside its 14 px border.
engine::Picture BarFrame(Color rim) {
    // rim is captured by value because the Picture, and the lambda inside it, outlive this call.
    // The borders take 28 of the 40 pixels of height, which leaves a strip of 12 between them.
    return {.width = 96, .height = 40, .border = {18, 14, 18, 14}, .draw = [rim](Painter& p) {
                // The layers step inwards at 3, 6 and 11, and their corner radii shrink along with
                // them from 12 to 9 to 5. The innermost still begins within the 14 px border.
                const Path plate = Path::Rectangle(Inside(p, 3), 12);
                Inked(p, plate, Vertical(0, p.size().y, Shaded(palette::kDarkWood, 0.1f), palette::kNight),
                      3);
                p.Stroke(Path::Rectangle(Inside(p, 6), 9), rim, 3);
                p.Fill(Path::Rectangle(Inside(p, 11), 5), palette::kNight.WithAlpha(0.85f));
            }};
}

// White with a soft top light, so that a tint gives the bar its colour.
engine::Picture BarFill(Color top, Color bottom) {
    // Both fills made here have the same size and border, so a bar can change from one to the
    // other without a change of layout.
    return {.width = 64, .height = 16, .border = {4, 4, 4, 4}, .draw = [top, bottom](Painter& p) {
                const Path fill = Path::Rectangle(Inside(p, 0), 4);
                p.Fill(fill, Vertical(0, p.size().y, top, bottom));
                p.Fill(Path::Rectangle({3, 2, p.size().x - 6, 4}, 2), Color::White().WithAlpha(0.45f));
            }};
}

// A gold-rimmed plate; the portrait shows through its middle.
void PortraitFrame(Painter& p) {
    // The plate is painted whole first, and its middle is cut out afterwards.
    Inked(p, Path::Rectangle(Inside(p, 3), 22),
          Vertical(0, p.size().y, Lit(palette::kGold, 0.15f), Shaded(palette::kGold, 0.3f)), 3);
    p.Stroke(Path::Rectangle(Inside(p, 9), 17), palette::kEmber.WithAlpha(0.7f), 2);
    const Path window = Path::Rectangle(Inside(p, 15), 10);
    // Erasing has to come after the gold and before the ink line. The other way round, it would
    // take away the inner half of the line around the window.
    p.Erase(window);
    p.Stroke(window, palette::kInk, 3);
}

// A falling drop, pointed at the top, about twice as wide as halfWidth.
Path DropShape(float top, float bottom, float halfWidth) {
    // The curves don't reach their control points: halfway along, x is 0.375 * (0.9 + 1.1) = 0.75
    // of halfWidth. Blood's 33 thus gives a drop about 50 units wide, widest a little below the
    // middle of its height.
    const float height = bottom - top;
    return Path()
        .MoveTo({0, top})
        .CubicTo({halfWidth * 0.9f, top + 0.45f * height}, {halfWidth * 1.1f, top + 0.7f * height},
                 {0, bottom})
        .CubicTo({-halfWidth * 1.1f, top + 0.7f * height}, {-halfWidth * 0.9f, top + 0.45f * height},
                 {0, top})
        .Close();
}

// --- signs over a head ---

void Blood(Painter& p) {
    Form(p, DropShape(-52, 36, 33), palette::kRed, kBold);
    // Only the first entry names std::pair; it fixes the element type that the other braced
    // entries are converted to.
    for (const auto& [at, r] : {std::pair{Vec2{-36, 20}, 9.0f}, {Vec2{38, 8}, 7.0f}, {Vec2{28, 40}, 5.0f}})
        Form(p, Path::Circle(at, r), palette::kRed, 2.5f);
    p.Fill(Path::Circle({-9, -2}, 7), Color::White().WithAlpha(0.5f));
}

void Crit(Painter& p) {
    // Both stars keep an inner radius of half the outer one, so the red star repeats the gold one
    // at 0.6 of its size and leaves an even gold edge.
    Form(p, Star({0, 0}, 60, 30, 8), palette::kGold, kBold);
    Form(p, Star({0, 0}, 36, 18, 8), palette::kRed, 3);
}

void Scratch(Painter& p) {
    for (float x : {-26.0f, 0.0f, 26.0f})
        Rod(p, Path().MoveTo({x - 18, -44}).QuadTo({x + 6, 0}, {x + 16, 44}), palette::kSteel, 9, 2.5f);
}

void BlockSign(Painter& p) {
    // The outline runs from the top down the right side and back up the left. The left half
    // mirrors the right with x negated, so a change to one side needs the same change on the
    // other.
    const Path shield = Path()
                            .MoveTo({0, -54})
                            .QuadTo({26, -44}, {46, -46})
                            .CubicTo({46, 0}, {30, 34}, {0, 56})
                            .CubicTo({-30, 34}, {-46, 0}, {-46, -46})
                            .QuadTo({-26, -44}, {0, -54})
                            .Close();
    // The gradient runs from -54 to 56, the top and the bottom tip of the shield, and has to move
    // with them.
    Inked(p, shield, Vertical(-54, 56, Lit(palette::kSteel, 0.2f), Shaded(palette::kSteel, 0.3f)), kBold);
    Rod(p, Path::Line({0, -40}, {0, 42}).Append(Path::Line({-32, -14}, {32, -14})), palette::kGold, 8, 2);
}

void Stun(Painter& p) {
    p.Stroke(Path::Circle({0, 8}, 40), palette::kGold.WithAlpha(0.45f), 5);
    // Gives the angles -90, 30 and 150. The loop stops at 270, which would put a fourth star on
    // top of the first.
    for (float degrees = -90; degrees < 270; degrees += 120)
        Form(p, Star(Polar(degrees, 40) + Vec2{0, 8}, 20, 9, 5), palette::kGold, 2.5f);
}

void Miss(Painter& p) {
    for (float y : {-20.0f, 0.0f, 20.0f})
        p.Stroke(Path().MoveTo({-50, y}).QuadTo({0, y - 14}, {50, y}), palette::kCream, 7);
    // Retraces the middle stroke of the loop, y = 0, with a thin dark line. It has to come after
    // the loop, or the wide cream stroke would cover it.
    p.Stroke(Path().MoveTo({-50, 0}).QuadTo({0, -14}, {50, 0}), palette::kInk.WithAlpha(0.3f), 2);
}

// A round plate with the mark of what was shrugged off and a red bar through it.
void ImmuneTo(Painter& p, const std::function<void(Painter&)>& mark) {
    // The marks have to fit this disc of radius 54, which is why they are smaller than the full
    // signs: StaggerMark, for one, stays within 34 units to either side.
    Inked(p, Path::Circle({0, 0}, 54), Vertical(-54, 54, Lit(palette::kSteel, 0.25f), palette::kSteel),
          kBold);
    mark(p);
    // Drawn last so that the bar crosses the mark as well as the plate.
    Rod(p, Path::Line({-38, 38}, {38, -38}), palette::kRed, 11, 2.5f);
}

void StunMark(Painter& p) {
    // The same three angles as in Stun, but closer to the middle and without the ring, to fit on
    // ImmuneTo's plate.
    for (float degrees = -90; degrees < 270; degrees += 120)
        Form(p, Star(Polar(degrees, 24), 17, 8, 5), palette::kGold, 2.5f);
}

void StaggerMark(Painter& p) {
    Rod(p, Path().MoveTo({-34, 10}).QuadTo({-17, -22}, {0, 0}).QuadTo({17, 22}, {34, -10}), palette::kCream,
        9, 2.5f);
}

void BleedingMark(Painter& p) {
    Form(p, DropShape(-36, 30, 22), palette::kRed, 3);
    p.Fill(Path::Circle({-6, 4}, 5), Color::White().WithAlpha(0.5f));
}

// Soft all the way out: the figure stands in front of it, its edge melts into the stage.
void HighlightGlow(Painter& p) {
    // This picture is registered by width and height, not by bounds around the origin, so the
    // centre comes from the size: (64, 64) for 128 by 128.
    const Vec2 centre = p.size() * 0.5f;
    // The circle touches the edges of the picture, so the last stop must have alpha 0, or its rim
    // would show. At 128 pixels the middle stop lies about 29 pixels out.
    p.Fill(Path::Circle(centre, centre.x), engine::Brush::Radial(centre, centre.x,
                                                                 {{0.0f, Color::White().WithAlpha(0.9f)},
                                                                  {0.45f, Color::White().WithAlpha(0.55f)},
                                                                  {1.0f, Color::White().WithAlpha(0.0f)}}));
}

// --- effect lights ---

void Parry(Painter& p) {
    Rod(p, Path::Line({-30, 30}, {30, -30}), palette::kSteel, 9, 2.5f);
    Rod(p, Path::Line({30, 30}, {-30, -30}), palette::kSteel, 9, 2.5f);
    Form(p, Path::Circle({0, 0}, 9), palette::kGold, 2);
}

void Rage(Painter& p) {
    Form(p, Tongue({0, 36}, 34, 76), palette::kRed, 3);
    Form(p, Tongue({0, 34}, 18, 42, 4), palette::kGold, 2);
}

// Bleeding and poison share this shape and differ only in the colour passed in.
void Drop(Painter& p, Color color) {
    Form(p, DropShape(-40, 36, 28), color, 3);
    p.Fill(Path::Circle({-8, 6}, 6), Color::White().WithAlpha(0.5f));
}

// --- potions ---

constexpr Rect kBottleBounds{-64, -64, 128, 128};

void Bottle(Painter& p, Color liquid) {
    Form(p, Path::Rectangle({-13, -60, 26, 14}, 4), palette::kWood, 3);
    const Path glass = Path()
                           .MoveTo({-11, -46})
                           .LineTo({11, -46})
                           .LineTo({11, -24})
                           .CubicTo({40, -14}, {48, 18}, {34, 38})
                           .CubicTo({22, 56}, {-22, 56}, {-34, 38})
                           .CubicTo({-48, 18}, {-40, -14}, {-11, -24})
                           .Close();
    // The glass is almost clear, so the liquid goes on top of it as a shape of its own.
    Inked(p, glass, Color::White().WithAlpha(0.35f), kBold);
    // Follows the glass just inside its outline: around y = 3 the glass is about 38.6 units from
    // the middle and the liquid 36. If the bottle's curves change, these have to change with them.
    // The control points at y = -2 and 10 make the surface wave.
    const Path liquidShape = Path()
                                 .MoveTo({-36, 4})
                                 .CubicTo({-12, -2}, {12, 10}, {36, 4})
                                 .CubicTo({40, 20}, {34, 34}, {30, 40})
                                 .CubicTo({18, 52}, {-18, 52}, {-30, 40})
                                 .CubicTo({-36, 32}, {-40, 18}, {-36, 4})
                                 .Close();
    p.Fill(liquidShape, Vertical(0, 52, Lit(liquid, 0.2f), Shaded(liquid, 0.25f)));
    // The outline is stroked again after the liquid, so that the ink stays on top where the two
    // come close.
    p.Stroke(glass, palette::kInk, kBold);
    p.Fill(Path::Rectangle({-24, -6, 8, 26}, 4), Color::White().WithAlpha(0.55f));
}

void PotionIndicator(Painter& p) {
    // Stays within kBottleBounds, so the ring lies centred under a bottle placed at the same
    // point. The gold stroke, 6 wide at radius 54, covers 51 to 57.
    p.Fill(Path::Circle({0, 0}, 60), palette::kGold.WithAlpha(0.25f));
    p.Stroke(Path::Circle({0, 0}, 54), palette::kGold, 6);
    p.Stroke(Path::Circle({0, 0}, 44), palette::kCream.WithAlpha(0.6f), 2);
}

// A rack of dark wood with a gold rim, shown behind the potions while the finger chooses.
void PotionHolderPlate(Painter& p) {
    const Path plate = Path::Rectangle(Inside(p, 4), 26);
    Inked(p, plate,
          Vertical(0, p.size().y, Lit(palette::kDarkWood, 0.1f).WithAlpha(0.85f),
                   palette::kNight.WithAlpha(0.85f)),
          3.5f);
    p.Stroke(Path::Rectangle(Inside(p, 11), 19), palette::kGold, 3);
    // At the registered height of 130 the shelf lies at y = 96. With its width of 8 it falls
    // within the lower 40 px border and keeps its thickness when the plate is stretched.
    const float shelf = p.size().y - 34;
    Rod(p, Path::Line({26, shelf}, {p.size().x - 26, shelf}), palette::kWood, 8, 2.5f);
}

void PotionSlot(Painter& p) {
    // At 96 pixels the well has a radius of 44. The steel ring at radius 43 is 3 wide and covers
    // the edge of the fill.
    p.Fill(Path::Circle(p.size() / 2, p.size().x / 2 - 4), palette::kNight.WithAlpha(0.7f));
    p.Stroke(Path::Circle(p.size() / 2, p.size().x / 2 - 5), palette::kSteel, 3);
}

// --- the header and the warning ---

void FightHeader(Painter& p) {
    const float w = p.size().x;
    const float h = p.size().y;
    // side mirrors one tail of the ribbon: 1 draws the right one, -1 the left. At a width of 720
    // the right tail runs from 710 in to 640, with its notch at 684; the left from 10 to 80, with
    // its notch at 36.
    for (const float side : {1.0f, -1.0f}) {
        const float x = side > 0 ? w - 10 : 10;
        Inked(p,
              Path()
                  .MoveTo({x, 30})
                  .LineTo({x - side * 70, 30})
                  .LineTo({x - side * 70, h - 10})
                  .LineTo({x, h - 10})
                  .LineTo({x - side * 26, (h + 20) / 2})
                  .Close(),
              Shaded(palette::kRed, 0.35f), 3);
    }
    // Drawn after the tails to hide their inner ends: at a width of 720 it spans 50 to 670 and
    // overlaps each tail by 30. It ends at h - 28, where its gradient ends too, and the tails hang
    // 18 lower.
    const Path ribbon = Path::Rectangle({50, 12, w - 100, h - 40}, 6);
    Inked(p, ribbon, Vertical(12, h - 28, Lit(palette::kRed, 0.1f), Shaded(palette::kRed, 0.25f)), 3.5f);
    p.Stroke(Path::Rectangle({58, 20, w - 116, h - 56}, 4), palette::kGold, 3);
}

void TooFast(Painter& p) {
    const Path plate = Path::Rectangle(Inside(p, 4), 16);
    Inked(p, plate, Vertical(0, p.size().y, Lit(palette::kDarkWood, 0.1f), palette::kNight), 3.5f);
    p.Stroke(Path::Rectangle(Inside(p, 9), 12), palette::kEmber, 3);
    // The mark keeps a fixed distance from the left edge. Its triangle spans x from 18 to 74,
    // inside the 90 px left border set at registration, so widening the plate doesn't distort it.
    const Vec2 mark{46, p.size().y / 2};
    Form(p,
         Path().MoveTo(mark + Vec2{0, -26}).LineTo(mark + Vec2{28, 22}).LineTo(mark + Vec2{-28, 22}).Close(),
         palette::kGold, 3);
    Rod(p, Path::Line(mark + Vec2{0, -10}, mark + Vec2{0, 6}), palette::kInk, 5, 0);
    p.Fill(Path::Circle(mark + Vec2{0, 14}, 3), palette::kInk);
}

}  // namespace

void RegisterCombatPictures() {
    using namespace combat_pictures;
    engine::PictureLibrary& pictures = engine::Pictures();
    pictures.Register(kLifeBarFrame, BarFrame(palette::kGold));
    pictures.Register(kPowerBarFrame, BarFrame(palette::kSteel));
    pictures.Register(kBarFill, BarFill(Color::White(), Color::Hex(0xB8B8B8)));
    pictures.Register(kPowerBarHighlight, BarFill(Color::White(), palette::kCream));
    pictures.Register(kPortraitFrame, {.width = 160, .height = 160, .draw = PortraitFrame});
    // std::function lets plain functions and lambdas share one table. The immune signs need
    // lambdas because ImmuneTo takes a mark as its second argument.
    const std::pair<const char*, std::function<void(Painter&)>> signs[] = {
        {kBloodSign, Blood},
        {kCritSign, Crit},
        {kScratchSign, Scratch},
        {kBlockSign, BlockSign},
        {kStunSign, Stun},
        {kMissSign, Miss},
        {kStunImmuneSign, [](Painter& p) { ImmuneTo(p, StunMark); }},
        {kStaggeringImmuneSign, [](Painter& p) { ImmuneTo(p, StaggerMark); }},
        {kBleedingImmuneSign, [](Painter& p) { ImmuneTo(p, BleedingMark); }},
    };
    for (const auto& [path, draw] : signs) pictures.Register(path, Framed(kSignBounds, draw));
    const std::pair<const char*, std::function<void(Painter&)>> effects[] = {
        {kParrySign, Parry},
        {kRageSign, Rage},
        {kBleedingSign, [](Painter& p) { Drop(p, palette::kRed); }},
        {kPoisonSign, [](Painter& p) { Drop(p, palette::kGreen); }},
    };
    for (const auto& [path, draw] : effects) pictures.Register(path, Framed(kEffectBounds, draw));
    const std::pair<const char*, Color> bottles[] = {
        {kRedBottle, palette::kRed}, {kYellowBottle, palette::kGold}, {kPinkBottle, Color::Hex(0xE86FB4)}};
    for (const auto& [path, liquid] : bottles)
        pictures.Register(path, Framed(kBottleBounds, [liquid](Painter& p) { Bottle(p, liquid); }));
    pictures.Register(kPotionIndicator, Framed(kBottleBounds, PotionIndicator));
    pictures.Register(kPotionHolder,
                      {.width = 300, .height = 130, .border = {40, 40, 40, 40}, .draw = PotionHolderPlate});
    pictures.Register(kPotionBar, BarFrame(palette::kWood));
    pictures.Register(kPotionSlot, {.width = 96, .height = 96, .draw = PotionSlot});
    pictures.Register(kHighlightGlow, {.width = 128, .height = 128, .draw = HighlightGlow});
    pictures.Register(kFightHeader, {.width = 720, .height = 140, .draw = FightHeader});
    // The left border is wider than the others to hold the warning mark; text and stretching
    // belong to the right of it.
    pictures.Register(kTooFastWarning,
                      {.width = 420, .height = 96, .border = {90, 30, 30, 30}, .draw = TooFast});
}

}  // namespace emberlore::art
