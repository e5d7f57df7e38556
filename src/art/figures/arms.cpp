/*
 * Draws the weapons and the things held in the near hand as layers of shapes on a Pen, coloured
 * from the figure's Palette and a few fixed colours. Y points up and the hand is at the origin, so
 * a haft starts below 0 to stick out under the grip. Shared parts such as Blade, Hilt, AxeHead and
 * Lamp are drawn in their own space and moved into place by the caller. The order of calls is the
 * stacking order: what comes later covers the ends and joints of what came before.
 */
#include "art/figures/arms.h"

#include "art/figures/motifs.h"

namespace emberlore::figure_art {
namespace {

using engine::Path;

// RimmedHeater uses this one outline for both the field and the rim, so the two stay aligned when
// it changes.
constexpr const char* kHeater = "M -25 26 Q 0 34 25 26 Q 28 -18 0 -36 Q -28 -18 -25 26 Z";

// Blades stay bright whatever the armour is made of, but take a little of its colour.
Color Edge(const Palette& c) {
    return Color::Mix(kSteel.Lighter(0.3f), c.metal, 0.4f);
}

void Haft(Pen& pen, float from, float to, Color color = kWood) {
    pen.Shape(Limb({0, from}, {0, to}, 7.5f, 7.5f), color);
}

// Call it after the blade: the guard is drawn last and covers both the blade's foot at y = 12 and
// the grip's end at 10. The guard is given as a centre line, which Tube thickens to 7.
void Hilt(Pen& pen, const Outline& guard, Color color) {
    Haft(pen, -14, 10, kUmber);
    pen.Shape(Disc(0, -17, 5.5f), color);
    pen.Shape(Tube(guard, 7, 7), color);
}

void Blade(Pen& pen, float length, float halfWidth, Color color) {
    // The point is as long as the blade is wide. Longsword, with a length of 114 and a half width
    // of 9, has its shoulder at 96. The length must exceed 12 + 2 * halfWidth, or the shoulder
    // drops below the foot.
    const float shoulder = length - 2 * halfWidth;
    pen.Shape(Path::Polygon({{-halfWidth + 1, 12},
                             {-halfWidth, shoulder},
                             {0, length},
                             {halfWidth, shoulder},
                             {halfWidth - 1, 12}}),
              color, [&] { pen.Flat(Box(-halfWidth, 0, halfWidth, length), kShine); });
}

// Centred on the haft, with the cutting edge to the left. The shine repeats the edge's curve from
// the outline, so change both together.
void AxeHead(Pen& pen, const Palette& c) {
    pen.Shape("M 5 9 Q -14 8 -26 22 Q -44 0 -28 -26 Q -16 -8 5 -9 Z", Edge(c),
              [&] { pen.Line("M -26 22 Q -44 0 -28 -26", 12, kShine); });
}

void SpearHead(Pen& pen, const Palette& c, float base) {
    // The head's lower end is a point, so the haft must run up into it: for Spear the head spans
    // 82 to 126 and the haft ends at 88.
    pen.At({0, base}, [&] {
        pen.Shape("M 0 0 L -11 14 L 0 44 L 11 14 Z", Edge(c), [&] { pen.Flat(Box(-11, 0, 11, 44), kShine); });
    });
}

// Hangs from a ring just under the origin, down to y = -38. The glow comes first to stay behind
// the lamp, and the iron parts come last to cover the upper and lower edges of the glass.
void Lamp(Pen& pen, const Palette& c) {
    pen.Glow({0, -22}, 36, c.glow);
    pen.Line(Disc(0, -3, 6), 3);
    pen.Detail(Box(-10, -34, 20, 23), c.glow);
    pen.Flat(Oval(0, -24, 4, 7), kSnow);
    pen.Shape("M -14 -14 L -6 -5 L 6 -5 L 14 -14 Z", kBlackIron);
    pen.Shape(Box(-13, -38, 26, 6), kBlackIron);
}

void Boss(Pen& pen, Color color) {
    pen.Shape(Disc(-1, 0, 7.5f), color);
}

void RimmedHeater(Pen& pen, const Palette& c, const Pen::Drawing& charge) {
    pen.Shape(kHeater, c.cloth, [&] {
        // The charge is drawn before the rim, which hides its ends; Heater's chevron starts and
        // stops beyond the shield's sides for that reason. The 13 wide line shows 1.5 on either
        // side of the 10 wide one and so borders the trim.
        charge();
        pen.Line(kHeater, 13);
        pen.Line(kHeater, 10, c.trim);
    });
}

}  // namespace

void weapon::Longsword(Pen& pen, const Palette& c) {
    Blade(pen, 114, 9, Edge(c));
    Hilt(pen, "M -18 17 Q 0 9 18 17", c.trim);
    pen.Detail(Disc(0, 14, 4), c.cloth);
}

void weapon::Runeblade(Pen& pen, const Palette& c) {
    // The glows go first so that they shine out from behind the blade.
    for (const float y : {40.0f, 65.0f, 90.0f}) pen.Glow({0, y}, 28, c.glow);
    pen.Shape("M -8 12 L -14 32 L -9 38 L -12 92 L 0 116 L 12 92 L 9 38 L 14 32 L 8 12 Z", c.metal);
    pen.Line("M 0 26 L 0 96", 4.4f, c.glow);
    Rungs(pen, "M 0 44 L 0 84", 4, 4.4f, c.glow);
    Hilt(pen, "M -20 22 Q 0 4 20 22", c.trim);
}

void weapon::Sword(Pen& pen, const Palette& c) {
    Blade(pen, 100, 8, Edge(c));
    Hilt(pen, "M -14 13 L 14 13", kGold);
}

void weapon::Sabre(Pen& pen, const Palette& c) {
    pen.Shape("M -5 12 C -16 50 -18 78 12 100 Q 4 84 12 74 Q 2 50 6 12 Z", Edge(c),
              [&] { pen.Line("M -5 12 C -16 50 -18 78 12 100", 11, kShine); });
    // The knuckle guard runs from the cross guard's left end to the pommel at y = -17; Hilt
    // follows and covers both of its ends.
    pen.Rod("M -10 13 Q -24 -4 -2 -17", 3, kGold);
    Hilt(pen, "M -10 13 L 10 13", kGold);
}

void weapon::Rapier(Pen& pen, const Palette& c) {
    Blade(pen, 100, 4.4f, Edge(c));
    Hilt(pen, "M -15 9 L 15 9", kGold);
    pen.Shape("M -12 10 Q 0 32 12 10 Z", kGold);
}

void weapon::Dagger(Pen& pen, const Palette& c) {
    Blade(pen, 72, 8, Edge(c));
    Hilt(pen, "M -10 13 L 10 13", kIron);
}

void weapon::Cleaver(Pen& pen, const Palette& c) {
    Haft(pen, -16, 24, kUmber);
    pen.Shape("M 6 20 L -20 20 L -23 48 L -16 53 L -24 58 L -26 88 L 7 80 Z", c.metal,
              [&] { pen.Line("M -20 20 L -26 88", 11, kShine); });
    pen.Flat(Disc(-3, 72, 3), kInk);
}

void weapon::Axe(Pen& pen, const Palette& c) {
    Haft(pen, -20, 80);
    pen.At({0, 62}, [&] { AxeHead(pen, c); });
}

void weapon::GreatAxe(Pen& pen, const Palette& c) {
    Haft(pen, -30, 110, kUmber);
    // A negative x scale mirrors the second head to the right. It is a little smaller than the
    // first, and the trim block drawn afterwards hides where the two meet.
    for (const float side : {1.1f, -0.9f}) pen.At({0, 86}, {side, 1.1f}, 0, [&] { AxeHead(pen, c); });
    pen.Shape(Box(-7, 74, 14, 24), c.trim);
}

void weapon::Hammer(Pen& pen, const Palette& c) {
    Haft(pen, -20, 86);
    pen.Shape(Box(-25, 54, 46, 27, 5), c.metal, [&] { pen.Detail(Box(-8, 50, 13, 36), c.trim); });
}

void weapon::Pickaxe(Pen& pen, const Palette& c) {
    Haft(pen, -20, 88);
    pen.Shape("M -44 60 Q -4 106 34 66 Q -2 78 -44 60 Z", c.metal);
}

void weapon::Mace(Pen& pen, const Palette& c) {
    Haft(pen, -18, 70, kUmber);
    pen.Shape(Shag({0, 78}, {28, 28}, 8, 13), Edge(c));
    pen.Shape(Disc(0, 78, 17), c.metal);
    pen.Detail(Disc(-3, 80, 4), Edge(c));
}

void weapon::Club(Pen& pen, const Palette& c) {
    // The spikes come before the club, whose body hides their roots.
    Teeth(pen, "M -9 48 L -13 78", 2, 12, Edge(c));
    Teeth(pen, "M 13 82 L 10 56", 2, 11, Edge(c));
    pen.Shape(Limb({0, -14}, {0, 74}, 9, 31), kWood,
              [&] { pen.Line("M -4 36 L -7 66 M 5 56 L 6 80 M -5 74 L -4 82", 1.8f, kUmber); });
}

void weapon::BoneClub(Pen& pen, const Palette&) {
    pen.Shape("M -5 -12 C -18 -28 18 -28 5 -12 L 7 58 C 28 70 12 92 0 78 C -12 92 -28 70 -7 58 Z", kBone);
}

void weapon::Spear(Pen& pen, const Palette& c) {
    Haft(pen, -66, 88);
    SpearHead(pen, c, 82);
    Plume(pen, {0, 82}, {-16, 58}, 10, c.trim);
    pen.Rod("M -4 83 L 4 83", 5, c.trim);
}

void weapon::Halberd(Pen& pen, const Palette& c) {
    Haft(pen, -66, 100);
    SpearHead(pen, c, 92);
    Horn(pen, "M 2 80 Q 16 82 22 74", 10, Edge(c));
    pen.At({0, 80}, 0.85f, [&] { AxeHead(pen, c); });
}

void weapon::Trident(Pen& pen, const Palette& c) {
    Haft(pen, -66, 80, c.metal.Darker(0.25f));
    pen.Rod("M -18 104 Q -20 76 0 76 Q 20 76 18 104 M 0 76 L 0 110", 4.4f, c.metal);
    // Each tip starts slightly below the end of its prong, at 100 against 104 and at 108 against
    // 110, so no gap shows between them.
    for (const Vec2 prong : {Vec2{-18, 100}, {0, 108}, {18, 100}}) {
        pen.At(prong, [&] { pen.Shape("M -7 0 L 0 17 L 7 0 Z", c.metal); });
    }
}

void weapon::Scythe(Pen& pen, const Palette& c) {
    Haft(pen, -60, 106, kUmber);
    pen.Shape("M 6 104 Q -40 120 -62 70 Q -34 92 6 86 Z", Edge(c));
}

void weapon::Bow(Pen& pen, const Palette& c) {
    pen.Line("M 18 66 L 18 -62", 1.6f);
    // The lower limb is the upper one flipped and 5 percent shorter, so the tips lie at 68 and
    // about -65. The string, drawn before them, ends just short of both, where the limbs cover it.
    for (const float half : {1.0f, -0.95f}) {
        pen.At({}, {1, half}, 0, [&] { pen.Shape(Tube("M 0 0 C -8 36 4 52 20 68", 9, 5), kWood); });
    }
    pen.Rod("M -2 12 L -2 -12", 7, c.trim);
}

void weapon::Staff(Pen& pen, const Palette& c) {
    pen.Shape(Tube("M 0 -70 Q -4 0 2 62 C 30 76 14 110 -12 100", 7, 9), kWood);
    Plume(pen, {2, 58}, {-24, 62}, 11, kLime);
    Spark(pen, {-3, 83}, 9, c.glow);
}

void weapon::SkullStaff(Pen& pen, const Palette& c) {
    Haft(pen, -70, 70, kUmber);
    // The flame goes before the skull, so that it burns behind it.
    Flame(pen, {0, 74}, 1.7f, c.glow);
    SkullBadge(pen, {0, 78}, 1.5f);
}

void weapon::Broom(Pen& pen, const Palette& c) {
    Haft(pen, -66, 60);
    pen.Shape("M -7 54 Q -22 76 -20 104 L -10 97 L -4 108 L 4 98 L 18 105 Q 22 76 7 54 Z", kMustard,
              [&] { pen.Line("M -3 62 L -10 97 M 3 62 L 4 98", 1.8f, kLeather); });
    pen.Rod("M -8 59 L 8 59", 5, c.trim);
}

void weapon::FishingRod(Pen& pen, const Palette&) {
    pen.Line("M -20 106 L -36 56", 1.4f);
    pen.Shape(Tube("M 0 -30 Q 6 70 -20 106", 7, 3), kWood);
    // The fish is drawn hanging from its own origin, its mouth, which is set 2 above the line's
    // lower end so that the two overlap.
    pen.At({-36, 58}, {1, 1}, -18, [&] {
        pen.Shape("M 0 0 Q -18 -16 -3 -34 L -10 -45 L 10 -45 L 3 -34 Q 18 -16 0 0 Z", kSteel);
        pen.Flat(Disc(-1, -10, 2), kInk);
    });
}

void weapon::Spoon(Pen& pen, const Palette&) {
    Haft(pen, -18, 50);
    pen.Shape(Oval(0, 64, 15, 21), kWood);
    pen.Flat(Oval(0, 65, 9, 14), kLeather);
}

void weapon::Lantern(Pen& pen, const Palette& c) {
    pen.At({-2, -6}, {1, 1}, -18, [&] { Lamp(pen, c); });
}

void weapon::Carrot(Pen& pen, const Palette&) {
    // The middle leaf comes last to lie over the outer two, and the root then covers the feet of
    // all three.
    for (const float x : {-13.0f, 13.0f, 0.0f}) Plume(pen, {0, 12}, {x, -28}, 11, kForest);
    pen.Shape(Limb({0, 22}, {0, 82}, 24, 4), kEmber,
              [&] { pen.Line("M -12 30 L -2 31 M 10 44 L 1 45 M -8 58 L -1 59", 1.8f, kChestnut); });
}

void shield::Buckler(Pen& pen, const Palette& c) {
    pen.Shape(Oval(0, 0, 21, 23), c.metal, [&] { pen.Detail(Oval(0, 0, 15, 17), kWood); });
    Boss(pen, kGold);
}

void shield::Round(Pen& pen, const Palette& c) {
    const Outline rim = Oval(0, 0, 28, 30);
    pen.Shape(rim, kLinen, [&] {
        // Two squares of 32 colour the upper right and lower left quarters. They overshoot the
        // rim's radii of 28 and 30, so no linen shows at the edge of those quarters.
        pen.Flat("M 0 0 L 0 32 L 32 32 L 32 0 Z M 0 0 L 0 -32 L -32 -32 L -32 0 Z", c.trim);
        pen.Line(rim, 12);
        pen.Line(rim, 9, c.metal.Darker(0.15f));
    });
    Boss(pen, c.metal);
}

void shield::Heater(Pen& pen, const Palette& c) {
    RimmedHeater(pen, c, [&] { pen.Line("M -26 -12 L 0 10 L 26 -12", 10, kLinen); });
}

void shield::Emblazoned(Pen& pen, const Palette& c) {
    RimmedHeater(pen, c, [&] { Flame(pen, {0, -16}, 1.15f, c.glow); });
}

void shield::Spiked(Pen& pen, const Palette& c) {
    pen.Shape(Shag({}, {35, 37}, 8, 13), c.trim);
    pen.Shape(Oval(0, 0, 25, 27), c.metal);
    SkullBadge(pen, {-1, 0}, 1.35f);
}

void shield::Planks(Pen& pen, const Palette& c) {
    pen.Shape("M -23 26 L -8 30 L -7 24 L 8 31 L 9 26 L 23 27 L 21 -28 L 6 -32 L -7 -27 L -21 -30 Z", kWood,
              [&] { pen.Line("M -7 26 L -7 -28 M 8 28 L 7 -32", 1.8f); });
    for (const float y : {13.0f, -15.0f}) {
        // Moving the origin to each batten lets the rod and its studs share coordinates, so the
        // studs stay on the wood's iron band.
        pen.At({0, y}, [&] {
            pen.Rod("M -21 0 L 21 0", 4, c.metal);
            Studs(pen, "M -15 0 L 15 0", 3, 1.4f, kInk);
        });
    }
}

void shield::PotLid(Pen& pen, const Palette&) {
    pen.Shape(Oval(0, 0, 22, 24), kIron, [&] { pen.Line(Oval(0, 0, 16, 18), 1.6f); });
    pen.Rod("M -7 -2 Q 0 9 7 -2", 3.4f, kRaven);
}

void shield::Lantern(Pen& pen, const Palette& c) {
    // The same lamp as weapon::Lantern, but hanging straight instead of turned by 18 degrees.
    pen.At({-2, -10}, [&] { Lamp(pen, c); });
}

}  // namespace emberlore::figure_art
