/*
 * Draws the clothes, bodies, limbs, back pieces and shoulder guards that a figure is put together
 * from. The torso, back and shoulder functions share one signature, a pen and a palette, so a row
 * of data can point at any of them. Small helpers for belts, sashes, hems and plate are layered
 * into several torsos, while DrawArms and DrawLegs work from skeleton joints instead of fixed
 * outlines. Later strokes cover earlier ones, so the order of calls within a piece is part of its
 * shape. No state is kept between calls.
 */
#include "art/figures/garb.h"

#include "art/figures/motifs.h"

namespace emberlore::figure_art {
namespace {

// The common silhouette for clothed torsos. Its lower edge starts and ends at y 56 and dips to 51
// in the middle. Belt, Sash, Hem and Baldric are drawn to fit these proportions, so moving the
// waist or hem means adjusting them too.
constexpr const char* kTrunk =
    "M -20 140 Q -33 134 -31 110 Q -28 86 -34 56 Q 0 46 34 56 Q 29 86 32 110 Q 34 134 20 140 Z";
// Broader at the shoulders and narrower at the waist than kTrunk. It stops around y 64, within the
// height that Loincloth covers, so its lower edge does not show.
constexpr const char* kChest =
    "M -22 140 Q -36 134 -33 110 Q -25 88 -27 64 Q 0 56 27 64 Q 26 88 33 110 Q 36 134 22 140 Z";
// Reaches down to y 20 and flares to about 43 on each side, far enough to fall over the legs.
constexpr const char* kGown =
    "M -20 140 Q -33 134 -30 110 Q -26 80 -42 20 Q 0 8 44 20 Q 28 80 31 110 Q 34 134 20 140 Z";

// The buckle and its hole share the centre {-8.5, 76.5}: the outer box spans 15 by 14 from {-16,
// 69.5}, the inner 7 by 6 from {-12, 73.5}. Move both together. Callers draw the belt late, so
// that it hides the edges meeting at the waist.
void Belt(Pen& pen, Color strap, Color buckle = kGold) {
    pen.Shape("M -31 85 Q 0 79 31 85 L 32 74 Q 0 68 -32 74 Z", strap);
    pen.Detail(Box(-16, 69.5f, 15, 14, 3), buckle);
    pen.Flat(Box(-12, 73.5f, 7, 6, 1), strap.Darker(0.4f));
}

// The two hanging ends come first because they start at y 78, behind the band, which then covers
// their roots.
void Sash(Pen& pen, Color color) {
    Plume(pen, {-12, 78}, {-22, 48}, 10, color);
    Plume(pen, {-12, 78}, {-2, 50}, 10, color);
    pen.Shape("M -30 87 Q 0 81 30 87 L 31 76 Q 0 70 -31 76 Z", color);
}

void Baldric(Pen& pen, Color color) {
    pen.Detail("M 14 140 L 26 138 L -26 78 L -34 86 Z", color);
}

// Runs one unit above the lower edge of kTrunk: from y 57 down to 52, where the trunk goes from 56
// to 51. The stroke is wider than the trunk, reaching 36 to each side, and is called from inside
// the callback of the shape it trims.
void Hem(Pen& pen, Color color) {
    pen.Line("M -36 57 Q 0 47 36 57", 11, color);
}

// The cloth begins at y 78 and the belt spans roughly 68 to 85, so drawing the belt last hides the
// straight upper edge.
void Loincloth(Pen& pen, const Palette& c) {
    pen.Shape("M -30 78 L -35 52 L -24 57 L -16 42 L -6 52 L 4 43 L 14 55 L 24 48 L 34 54 L 30 78 Z",
              c.cloth);
    Belt(pen, c.leather, kBone);
}

// The skirt comes first and the breastplate overlaps it from y 78 to 82, which leaves no gap at
// the waist. No belt is drawn here: Plate and Tabard each lay their cloth on top and then add the
// belt over it.
void Cuirass(Pen& pen, const Palette& c) {
    pen.Shape("M -30 82 L -37 54 Q 0 44 37 54 L 30 82 Z", c.metal, [&] {
        Hem(pen, c.trim);
        pen.Line("M -36 66 Q 0 57 36 66", 1.8f);
    });
    pen.Shape("M -22 140 Q -40 126 -34 102 Q -30 88 -27 78 L 27 78 Q 36 104 34 116 Q 34 136 22 140 Z",
              c.metal, [&] {
                  pen.Line("M -30 134 Q -6 114 28 134", 7, c.trim);
                  pen.Line("M -10 120 Q -14 102 -9 84", 1.8f);
                  pen.Line("M -26 114 Q -27 104 -23 96", 4, kShine);
              });
}

// The fold lines are fixed and not derived from the outline. They lie between x 22 and 50, so an
// outline passed in should have cloth there.
void Cloak(Pen& pen, const Outline& outline, Color color) {
    pen.Shape(outline, color,
              [&] { pen.Line("M 34 110 Q 50 70 50 30 M 22 90 L 28 28", 2, color.Darker(0.35f)); });
}

// The kind comes from the limbs' feet, as hands have no setting of their own. Only Claws changes
// the result, and the claws go first so that the palm covers their roots.
void Hand(Pen& pen, Color color, Extremity kind) {
    if (kind == Extremity::Claws) Teeth(pen, "M 3 -9 Q -12 -11 -9 6", 3, 11, kBone);
    pen.Shape(Disc(0, 0, 10.5f), color);
    pen.Line("M -9 3 L -3 4 M -9 -3 L -3 -2", 1.5f);
}

// The ankle is at the origin and the toes point to negative x. Boots finish in their own branch;
// the rest share one foot outline with toe lines or claws added. None would fall into the claw
// branch, but DrawLegs returns before calling this.
void Foot(Pen& pen, Color color, Extremity kind) {
    if (kind == Extremity::Boots) {
        pen.Shape("M -10 12 L -10 0 Q -25 -2 -24 -15 L 11 -15 Q 13 -2 10 12 Z", color,
                  [&] { pen.Line("M -26 -14 L 14 -14", 6, color.Darker(0.4f)); });
        pen.Shape(Box(-13, 6, 26, 9, 3), color.Lighter(0.15f));
        return;
    }
    pen.Shape("M -7 4 Q -25 -2 -24 -15 L 10 -15 Q 13 -4 7 4 Q 0 8 -7 4 Z", color);
    if (kind == Extremity::Bare) {
        pen.Line("M -17 -14 L -16 -9 M -10 -14 L -9 -9", 1.6f);
    } else {
        for (const float x : {-20.0f, -10.0f}) {
            pen.At({x, -15}, [&] { pen.Detail("M 3 0 L -10 0 Q -6 9 2 8 Z", kBone); });
        }
    }
}

// Gathers what differs between left and right so that one loop body can draw both.
struct Side {
    BodyPart upperArm, lowerArm, thigh, shin, shoe;
    Bone shoulder, elbow, hand, hip, knee, ankle;
    float shade;

    // Applies the pointer to member to the palette of the figure being drawn, then darkens the
    // result by the side's shade.
    Color Tone(const Palette& c, Limbs::Cover cover) const { return (c.*cover).Darker(shade); }
};

// Values are positional: five body parts, six bones, then the shade. A mix-up within one group
// still compiles. The left side is darkened by 0.1 and the right not at all, which sets the two
// apart where they overlap.
constexpr Side kSides[] = {
    {BodyPart::UpperArmL, BodyPart::LowerArmL, BodyPart::ThighL, BodyPart::ShinL, BodyPart::ShoeL, Bone::ArmL,
     Bone::LowerArmL, Bone::HandL, Bone::LegL, Bone::LowerLegL, Bone::FootL, 0.1f},
    {BodyPart::UpperArmR, BodyPart::LowerArmR, BodyPart::ThighR, BodyPart::ShinR, BodyPart::ShoeR, Bone::ArmR,
     Bone::LowerArmR, Bone::HandR, Bone::LegR, Bone::LowerLegR, Bone::FootR, 0.0f},
};

}  // namespace

void DrawArms(Sketch& sketch, const Limbs& limbs, const Palette& c, float bulk) {
    const float girth = limbs.girth * bulk;
    for (const Side& side : kSides) {
        const Vec2 elbow = sketch.Joint(side.elbow);
        const Vec2 hand = sketch.Joint(side.hand);
        // The last argument says whether the cover carries on past the first joint named. At the
        // shoulder that holds only for the skin slot; at the elbow, below, it holds when both arm
        // covers are the same slot.
        sketch[side.upperArm].Member(sketch.Joint(side.shoulder), elbow, 21 * girth, 18 * girth,
                                     side.Tone(c, limbs.upperArm), limbs.upperArm == &Palette::skin);
        Pen& lower = sketch[side.lowerArm];
        lower.Member(elbow, hand, 18 * girth, 16 * girth, side.Tone(c, limbs.lowerArm),
                     limbs.lowerArm == limbs.upperArm);
        // The hand goes on the forearm's pen, after the forearm, so it covers the wrist and
        // belongs to the same body part. Its scale takes half of the limb's change: a girth of 0.5
        // gives 0.75, and 1.36 gives 1.18.
        lower.At(hand, (1 + girth) / 2, [&] { Hand(lower, side.Tone(c, limbs.hand), limbs.feet); });
    }
}

void DrawLegs(Sketch& sketch, const Limbs& limbs, const Palette& c, float bulk) {
    // Leaves out thighs, shins and shoes together, not just the feet.
    if (limbs.feet == Extremity::None) return;
    const float girth = limbs.girth * bulk;
    for (const Side& side : kSides) {
        const Vec2 knee = sketch.Joint(side.knee);
        const Vec2 ankle = sketch.Joint(side.ankle);
        // Named from knee to hip, so the first joint is the one shared with the shin and the flag
        // compares those two covers. Both limbs are 20 * girth wide at the knee and so meet
        // without a step.
        sketch[side.thigh].Member(knee, sketch.Joint(side.hip), 20 * girth, 24 * girth,
                                  side.Tone(c, limbs.thigh), limbs.thigh == limbs.shin);
        sketch[side.shin].Member(knee, ankle, 20 * girth, 16 * girth, side.Tone(c, limbs.shin), false);
        Pen& shoe = sketch[side.shoe];
        // Only the width follows girth. The height stays at 1, which keeps the sole 15 units below
        // the ankle, so heavy and thin figures stand on the same ground.
        shoe.At(ankle, {(1 + girth) / 2, 1}, 0, [&] { Foot(shoe, side.Tone(c, limbs.foot), limbs.feet); });
    }
}

// The hem and clasp have fixed colours, while the palette's trim goes to the scarf. The scarf is
// drawn near the end to cover the neckline and the top of the baldric.
void torso::Adventurer(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth, [&] {
        Hem(pen, kMustard);
        Baldric(pen, c.leather);
    });
    Belt(pen, c.leather);
    pen.Shape(Box(-34, 60, 15, 17, 5), c.leather.Lighter(0.15f));
    pen.Shape("M -30 140 Q -36 124 -14 114 Q 14 114 30 140 Z", c.trim,
              [&] { pen.Line("M -26 128 Q -8 118 14 128", 1.8f, c.trim.Darker(0.35f)); });
    pen.Detail(Disc(-12, 116, 5), kGold);
}

void torso::Tunic(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth, [&] {
        Hem(pen, c.trim);
        pen.Detail("M -22 140 L -9 112 L 8 140 Z", c.skin);
        Rungs(pen, "M -9 118 L -8 126", 2, 6);
    });
    Belt(pen, c.leather);
}

void torso::Jerkin(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth, [&] {
        pen.Detail("M -20 140 L -14 48 L -3 48 L 6 140 Z", c.cloth.Darker(0.3f));
        Rungs(pen, "M -8 92 L -7 124", 4, 7, kLinen);
        Studs(pen, "M -26 62 Q 0 55 26 62", 6, 2, c.metal);
        Baldric(pen, c.leather.Darker(0.25f));
    });
    Belt(pen, c.leather.Darker(0.25f), c.metal);
}

void torso::Apron(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth,
              [&] { pen.Line("M -20 120 L -20 140 M 6 120 L 12 140 M -34 86 L 34 86", 4, kUmber); });
    pen.Shape("M -23 120 L 9 120 Q 10 96 20 86 L 22 42 Q -6 36 -32 43 L -30 86 Q -23 98 -23 120 Z",
              c.leather);
    // The tool is drawn before the pocket, whose upper edge at y 76 hides its foot at 74.
    pen.Rod("M -12 74 L -15 90", 3, kSteel);
    pen.Detail(Box(-20, 58, 26, 18, 3), c.leather.Darker(0.2f));
}

void torso::Stripes(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, kSnow, [&] {
        // Stripes are 15 apart from 94 upwards. None is drawn around 79, where the sash lies.
        for (const float y : {58.0f, 94.0f, 109.0f, 124.0f})
            pen.At({0, y}, [&] { pen.Line("M -36 3 Q 0 -4 36 3", 7, c.cloth); });
    });
    Sash(pen, c.trim);
}

void torso::Coat(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.legs);
    Belt(pen, c.leather);
    // Both curves repeat the front edges of the two panels below, so a changed panel edge must be
    // changed here as well. The belt is already drawn by then, and the open coat covers its ends.
    const auto edging = [&] { pen.Line("M -19 140 Q -16 90 -25 42 M 6 140 Q 0 90 10 40", 9, c.trim); };
    pen.Shape("M -19 140 Q -34 134 -32 110 Q -30 80 -39 46 L -25 42 Q -16 90 -19 140 Z", c.cloth, edging);
    pen.Shape("M 6 140 Q 0 90 10 40 Q 28 36 44 44 Q 30 84 33 110 Q 34 134 20 140 Z", c.cloth, edging);
    Studs(pen, "M 13 112 L 14 64", 4, 2.4f, kGold);
    pen.Shape(Fleece({-8, 122}, {7, 12}, 6), kSnow);
}

void torso::Robe(Pen& pen, const Palette& c) {
    pen.Shape(kGown, c.cloth, [&] {
        pen.Line("M -44 21 Q 0 9 46 21 M -8 140 L -12 16", 10, c.trim);
        pen.Line("M 12 70 L 20 28 M -24 66 L -30 30", 1.8f, c.cloth.Darker(0.35f));
    });
    Sash(pen, kSack);
}

void torso::Dress(Pen& pen, const Palette& c) {
    pen.Shape(kGown, c.cloth, [&] {
        pen.Line("M -44 21 Q 0 9 46 21", 11, c.trim);
        pen.Detail("M -24 86 L 8 84 L 14 34 Q -10 26 -32 35 Z", kSnow);
        pen.Detail(Box(-36, 114, 72, 30), kSnow);
        pen.Detail("M -34 116 Q -8 108 34 118 L 32 86 Q -6 76 -32 86 Z", c.leather);
        Rungs(pen, "M -9 88 L -9 106", 3, 6, kLinen);
    });
}

void torso::Furs(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth, [&] { Baldric(pen, c.leather); });
    pen.Shape(Shag({0, 56}, {39, 12}, 13, 6), kPelt);
    Belt(pen, c.leather, c.metal);
    pen.Shape(Shag({0, 130}, {42, 20}, 13, 8), kPelt);
}

void torso::Mail(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.metal.Darker(0.12f), [&] {
        // Ten rows run from y 56 to 56 + 8 * 9 = 128. Odd rows shift by 4, so the studs are
        // staggered like links instead of standing in columns.
        for (int row = 0; row < 10; ++row) {
            pen.At({row % 2 ? 4.0f : 0.0f, 56 + 8 * static_cast<float>(row)},
                   [&] { Studs(pen, "M -32 0 L 32 0", 9, 1.7f, c.metal.Darker(0.45f)); });
        }
        Hem(pen, c.trim);
        Baldric(pen, c.cloth);
    });
    Belt(pen, c.leather);
}

void torso::Plate(Pen& pen, const Palette& c) {
    Cuirass(pen, c);
    pen.Shape("M -21 76 L -22 44 L -9 36 L 5 44 L 4 76 Z", c.cloth);
    Belt(pen, c.leather, c.trim);
    pen.Detail("M -11 115 L -18 105 L -11 95 L -4 105 Z", c.glow);
}

void torso::Tabard(Pen& pen, const Palette& c) {
    Cuirass(pen, c);
    const Outline cloth = "M -26 136 L -25 82 L -28 42 Q -6 34 16 42 L 13 82 L 16 136 Z";
    pen.Shape(cloth, c.cloth, [&] {
        // Strokes the same outline that was just filled, so the border follows any change to the
        // tabard's shape.
        pen.Line(cloth, 9, c.trim);
        pen.Detail("M -6 121 L -16 105 L -6 90 L 4 105 Z", c.trim);
    });
    Belt(pen, c.leather);
}

void torso::Bare(Pen& pen, const Palette& c) {
    pen.Shape(kChest, c.skin, [&] {
        pen.Line("M -29 110 Q -18 102 -9 110 Q 4 100 18 110 M -9 120 L -8 88 M -17 96 L 1 96", 1.9f,
                 c.skin.Darker(0.4f));
        Baldric(pen, c.leather);
    });
    Loincloth(pen, c);
}

void torso::Belly(Pen& pen, const Palette& c) {
    pen.Shape("B -20 140 -32 118 -39 88 -26 62 8 58 32 72 34 112 22 138", c.skin, [&] {
        pen.Flat(Oval(-12, 90, 23, 21), c.skin.Lighter(0.22f));
        pen.Line("M -29 116 Q -18 109 -9 116 Q 3 108 15 116 M -17 87 Q -14 83 -10 87", 1.9f,
                 c.skin.Darker(0.4f));
    });
    // Squeezes and lowers the loincloth to sit under the paunch: the belt's span of 68 to 85
    // becomes about 62 to 78.
    pen.At({-1, -2}, {1.05f, 0.94f}, 0, [&] { Loincloth(pen, c); });
}

void torso::Rags(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -20 140 Q -33 134 -31 110 L -35 50 L -24 60 L -17 44 L -6 58 L 4 46 L 13 59 L 24 46 L 35 56 L 32 "
        "110 Q 34 134 20 140 Z",
        c.cloth, [&] {
            pen.Flat("M -26 142 L -20 118 L -14 124 L -9 106 L -2 122 L 4 118 L 12 142 Z", c.skin);
            pen.Line("M -26 92 L -6 98", 1.8f);
            Rungs(pen, "M -22 93 L -10 97", 3, 3.5f);
            pen.Detail("M 4 76 L 20 78 L 21 64 L 6 62 Z", c.trim);
        });
    pen.Rod("M -31 84 Q 0 76 32 84", 3.4f, kSack);
}

// Builds from the inside out: dark hollow, glow, spine, then ribs, so the light shows between the
// bones. The bones use the fixed kBone and not the skin slot, so a dark-skinned palette still has
// pale ribs. The loincloth hides the foot of the spine.
void torso::Ribs(Pen& pen, const Palette& c) {
    pen.Shape("B -20 138 -31 116 -22 90 0 86 23 92 31 116 20 138", kHollow);
    pen.Glow({-6, 112}, 22, c.glow);
    pen.Rod("M 0 72 L -2 100", 7, kBone);
    pen.Rod("M -29 126 Q -8 116 29 126 M -30 113 Q -8 102 30 113 M -25 99 Q -8 90 25 99", 5, kBone);
    pen.Rod("M -8 132 L -8 98", 5, kBone);
    Loincloth(pen, c);
}

void torso::Gi(Pen& pen, const Palette& c) {
    pen.Shape(kTrunk, c.cloth, [&] {
        pen.Detail("M -24 140 L -9 108 L 12 140 Z", c.skin);
        pen.Line("M 20 138 L -20 84 M -30 134 L -13 100 M -14 74 L -16 50");
    });
    // The belt is fixed to kRaven, so the palette's trim has no effect on this torso.
    Sash(pen, kRaven);
}

void torso::Shroud(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -22 140 Q -40 110 -34 70 L -30 44 L -20 56 Q -14 30 -2 24 L 2 40 Q 24 8 62 22 Q 38 34 38 62 Q 40 "
        "120 22 140 Z",
        c.skin, [&] { pen.Line("M -16 100 L -18 62 M 8 96 Q 6 56 26 32", 2, c.skin.Darker(0.25f)); });
    // Spaces seven links along one curve. Changing the curve moves the whole chain, with no link
    // placed by hand.
    for (const Station& link : Stations("M -33 98 Q 0 72 36 104", 7))
        pen.Line(Oval(link.point.x, link.point.y, 6.5f, 4.5f), 2.6f, kBlackIron);
}

void torso::Feathers(Pen& pen, const Palette& c) {
    // The outer feathers come first and the middle one last, so each overlaps its outer neighbour.
    // Roots sit at a third of the tip's x, for example 12 for a tip at 36, which makes the fan;
    // the body drawn next covers them.
    for (const float x : {-36.0f, 40.0f, -18.0f, 22.0f, 2.0f}) Plume(pen, {x / 3, 92}, {x, 44}, 19, c.trim);
    pen.Shape("B -20 140 -30 116 -24 84 0 74 25 84 31 116 20 140", c.hair, [&] {
        pen.Line("M -20 100 Q -14 90 -7 100 Q 0 90 7 100 Q 14 90 20 100", 1.8f, c.hair.Darker(0.4f));
    });
    pen.Shape(Shag({-3, 128}, {34, 20}, 11, 9), kLinen);
}

void back::ShortCape(Pen& pen, const Palette& c) {
    Cloak(pen, "M -16 138 L -10 60 Q 20 44 44 54 Q 58 50 74 62 Q 56 86 46 120 Q 38 140 18 140 Z",
          c.trim.Darker(0.1f));
}

void back::Cape(Pen& pen, const Palette& c) {
    Cloak(pen, "M -20 136 Q -34 80 -28 34 Q 0 24 24 28 Q 52 18 76 38 Q 56 76 44 120 Q 36 140 18 140 Z",
          c.cloth.Darker(0.12f));
}

void back::TornCape(Pen& pen, const Palette& c) {
    Cloak(pen,
          "M -20 136 L -30 34 L -10 44 L 6 24 L 22 40 L 40 20 L 48 42 L 74 28 L 64 56 L 76 58 Q 54 84 44 120 "
          "Q 36 140 18 140 Z",
          c.cloth.Darker(0.12f));
}

void back::Collar(Pen& pen, const Palette& c) {
    const Outline cloak =
        "M -24 134 L -62 176 Q 0 160 62 180 L 32 132 Q 70 100 86 36 Q 64 48 54 24 Q 36 40 18 22 Q -10 40 -44 "
        "28 Q -44 90 -24 134 Z";
    // Fills with the trim as a lining, then strokes the same outline in the cloth colour as a
    // broad border.
    pen.Shape(cloak, c.trim, [&] { pen.Line(cloak, 13, c.cloth); });
}

void back::Quiver(Pen& pen, const Palette& c) {
    // The three shafts share the root {46, 136}, just inside the quiver's mouth. The quiver is
    // drawn afterwards and hides it.
    for (const Vec2 tip : {Vec2{56, 178}, {76, 162}, {68, 174}}) Plume(pen, {46, 136}, tip, 10, c.trim);
    pen.Shape(Limb({20, 84}, {50, 138}, 20, 24), c.leather, [&] { pen.Line("M 34 140 L 60 126", 5, kSack); });
}

void back::Sack(Pen& pen, const Palette& c) {
    pen.Rod("M 56 130 L 70 170", 4, kWood);
    pen.Shape(Oval(72, 174, 10, 12), kIron);
    pen.Shape("B 16 130 44 148 72 132 80 96 62 70 24 76", kSack,
              [&] { pen.Detail("M 56 112 L 72 114 L 73 96 L 58 95 Z", c.trim); });
}

void back::BatWings(Pen& pen, const Palette& c) {
    // The far wing goes first, mirrored by its negative x scale, narrower and darker, so that the
    // near one lies over it.
    pen.At({-14, 126}, {-0.75f, 0.9f}, 0, [&] { BatWing(pen, c.skin.Darker(0.2f), c.trim.Darker(0.2f)); });
    pen.At({20, 122}, 0.95f, [&] { BatWing(pen, c.skin, c.trim); });
}

void back::FeatherWings(Pen& pen, const Palette& c) {
    pen.At({-18, 122}, {-0.8f, 0.9f}, 0,
           [&] { FeatherWing(pen, c.hair.Darker(0.15f), c.trim.Darker(0.15f)); });
    pen.At({22, 118}, 0.95f, [&] { FeatherWing(pen, c.hair, c.trim); });
}

void back::Tail(Pen& pen, const Palette& c) {
    const Outline line = "M 18 68 C 56 24 84 34 92 78";
    // Spikes and tail use the same curve. The spikes are raised by 7 and drawn first, so the tail
    // covers their bases and leaves only the tips showing.
    pen.At({-1, 7}, [&] { Teeth(pen, line, 6, 13, c.hair); });
    pen.Shape(Tube(line, 28, 3), c.skin);
}

void back::Scut(Pen& pen, const Palette& c) {
    pen.Shape(Fleece({46, 58}, {12, 12}, 7), c.skin);
}

void back::Tentacles(Pen& pen, const Palette& c) {
    for (const char* line : {"M 24 120 C 84 116 48 176 88 180", "M 24 104 C 70 76 72 132 98 112"}) {
        pen.Shape(Tube(line, 22, 4), c.trim, [&] { Studs(pen, line, 9, 2.6f, kLinen); });
    }
}

// Like the other shoulder pieces, it is drawn around the shoulder joint as origin. DrawFolk
// mirrors and scales it for each side.
void shoulder::Pad(Pen& pen, const Palette& c) {
    pen.Shape("M -14 0 C -14 22 22 20 20 -8 Q 2 -10 -14 0 Z", c.leather);
    Studs(pen, "M -6 2 L 13 -3", 3, 1.8f, c.metal);
}

void shoulder::Fur(Pen& pen, const Palette&) {
    pen.Shape(Shag({4, 4}, {21, 17}, 9, 7), kPelt);
}

void shoulder::Pauldron(Pen& pen, const Palette& c) {
    pen.Shape("M -8 -4 L 22 0 L 24 -15 Q 6 -18 -8 -4 Z", c.metal);
    pen.Shape("M -15 0 C -16 26 26 24 24 -7 Q 2 -10 -15 0 Z", c.metal, [&] {
        pen.Line("M -15 0 Q 2 -10 24 -7", 9, c.trim);
        pen.Line("M -7 9 Q -3 14 4 14", 3, kShine);
    });
}

void shoulder::Spiked(Pen& pen, const Palette& c) {
    // The horns start inside the area of the pauldron, which is drawn last to hide their roots.
    // Reshaping Pauldron therefore changes this piece too.
    Horn(pen, "M 12 10 Q 24 16 28 30", 12);
    Horn(pen, "M 18 2 Q 30 2 38 10", 10);
    Pauldron(pen, c);
}

}  // namespace emberlore::figure_art
