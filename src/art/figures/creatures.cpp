/*
 * Draws the beasts, serpents, dragons and other monsters, and looks them up by skin. FindCreature
 * returns a table entry that pairs a skin with a figure shape, a drawing function and a palette.
 * Such a function gets a Sketch, which hands out one pen per body part and the places of the
 * joints, and assembles the animal from a shared body such as FourLegs, Coils or DragonBody and a
 * head. On one pen the later shape covers the earlier, so roots of teeth, spikes and horns are
 * drawn before whatever hides them. Creatures face left.
 */
#include "art/figures/creatures.h"

#include "art/figures/garb.h"
#include "art/figures/heads.h"
#include "art/figures/motifs.h"

namespace emberlore::figure_art {
namespace {

using enum BodyPart;

// Draws a head from the vocabulary at a place in sketch space.
void PlaceHead(Pen& pen, Piece* head, const Palette& c, Vec2 centre, float scale, float degrees = 0) {
    // Heads are drawn round their own origin, which lets one piece serve several sizes:
    // muzzle::Dragon appears at 1.05 on Dragon and at 0.66 on Hydra's far neck.
    pen.At(centre, {scale, scale}, degrees, [&] { head(pen, c); });
}

// Gives the colours for limbs on the far side. It works on a copy, and it leaves cloth, legs,
// metal and glow as they are, so a piece that uses c.legs does not get darker through it.
Palette Shaded(Palette c) {
    for (Color* color : {&c.skin, &c.hair, &c.trim}) *color = color->Darker(0.18f);
    return c;
}

// Four-legged animals.

struct BeastLeg {
    // The parts whose pens draw the two halves of the leg.
    BodyPart upper, lower;
    // The joints at the leg's upper end, at its bend and at its foot. FourLegs takes just the x of
    // the first.
    Bone top, middle, end;
    // How much the hide and the foot are darkened: 0.2 on the far side, 0 on the near side.
    float shade;
    bool isHind;  // its upper half lies in front of its lower half
};

// An animal stands on a two-legged skeleton: the arm bones carry its front legs and the leg bones
// its hind legs. The L side is the far one.
constexpr BeastLeg kBeastLegs[] = {
    {UpperArmL, LowerArmL, Bone::ArmL, Bone::LowerArmL, Bone::HandL, 0.2f, false},
    {ThighL, ShinL, Bone::LegL, Bone::LowerLegL, Bone::FootL, 0.2f, true},
    {ThighR, ShinR, Bone::LegR, Bone::LowerLegR, Bone::FootR, 0.0f, true},
    {UpperArmR, LowerArmR, Bone::ArmR, Bone::LowerArmR, Bone::HandR, 0.0f, false},
};

// Drawn round the ankle, with the sole 13 to 14 below it and the claws to the left. It takes its
// colour from c.legs alone, which DragonBody relies on.
void Paw(Pen& pen, const Palette& c) {
    pen.Shape("M -7 4 Q -22 0 -21 -13 L 9 -13 Q 12 -3 7 4 Q 0 7 -7 4 Z", c.legs);
    pen.Detail("M -17 -13 L -28 -13 Q -25 -5 -18 -5 Z M -7 -13 L -17 -13 Q -14 -5 -8 -5 Z", kBone);
}

void Hoof(Pen& pen, const Palette&) {
    pen.Shape("M -8 2 L -13 -13 L 9 -13 L 8 2 Z", kRaven);
}

// The legs grow out of the body at a height above the ground: the lower it is, the more they sprawl.
void FourLegs(Sketch& s, const Palette& c, Piece* foot, float width, float height) {
    for (const BeastLeg& leg : kBeastLegs) {
        Palette own = c;
        // The foot piece reads its colour from a palette, so it gets a copy in which the legs are
        // darkened as much as the hide.
        own.legs = c.legs.Darker(leg.shade);
        const Color hide = c.skin.Darker(leg.shade);
        // Only x follows the skeleton. The height comes from the caller, because it has to lie
        // inside that animal's body: 78 for Wolf, 54 for Rat.
        const Vec2 top{s.Joint(leg.top).x, height};
        const Vec2 middle = s.Joint(leg.middle);
        if (leg.isHind) {
            // The hind leg is built from the knee up and doubles in width to form a haunch; the
            // front leg goes from the shoulder down. With Wolf's width of 19 the upper ends are 38
            // and 28.5 wide, and both are 19 at the bend.
            s[leg.upper].Member(middle, top, width, width * 2, hide, true);
        } else {
            s[leg.upper].Member(top, middle, width * 1.5f, width, hide, true);
        }
        Pen& lower = s[leg.lower];
        lower.Member(middle, s.Joint(leg.end), width, width * 0.85f, hide, !leg.isHind);
        lower.At(s.Joint(leg.end), [&] { foot(lower, own); });
    }
}

void FurBody(Pen& pen, const Palette& c, const Outline& body) {
    pen.Shape(body, c.skin, [&] {
        // The belly and back patches have fixed places, around y = 44 and y = 132, so the body
        // outline passed in has to reach towards both for them to show.
        pen.Flat(Shag({10, 44}, {60, 26}, 14, 8), c.trim);
        pen.Flat(Shag({24, 132}, {70, 28}, 16, 10), c.hair);
    });
}

// Works from back to front: mane, far ear, mouth, lower teeth, lower jaw, upper teeth, skull, near
// ear. Each jaw thus covers the roots of its own teeth. Both rows run along the jaw towards the
// right, and the sign of the length decides whether they point up (8) or down (-9).
void WolfHead(Pen& pen, const Palette& c) {
    pen.Shape(Shag({16, -10}, {46, 50}, 12, 13), c.hair);
    Horn(pen, "M -14 24 L -20 56", 22, c.hair);
    pen.Flat("M -56 -12 L -46 -32 L 6 -26 L 6 -6 Z", kMaw);
    Teeth(pen, "M -50 -31 L -18 -27", 4, 8);
    pen.Shape(Tube("M -48 -35 Q -16 -36 8 -22", 9, 20), c.trim);
    Teeth(pen, "M -58 -14 L -14 -16", 5, -9);
    pen.Shape(
        "M -62 -12 Q -70 4 -58 7 L -34 13 C -24 42 30 42 34 6 L 44 -6 L 32 -10 L 36 -24 L 22 -22 L 16 -32 Q "
        "6 -14 -8 -15 Q -40 -19 -62 -12 Z",
        c.skin, [&] { pen.Flat("M -70 -4 Q -20 4 8 -6 Q 30 -8 36 -34 L -70 -30 Z", c.trim); });
    pen.Shape("M 2 28 Q 10 52 24 62 Q 34 42 28 20 Z", c.skin);
    pen.Flat("M 12 30 L 22 49 L 23 27 Z", kPink);
    pen.Detail(Oval(-62, 3, 8, 6.5f), kRaven);
    SlitEye(pen, {-12, 12}, 10, c.glow);
}

void Wolf(Sketch& s, const Palette& c) {
    s[Back].Shape(
        "M 68 100 Q 92 104 96 128 L 102 122 Q 108 140 104 158 Q 136 134 124 104 L 130 104 Q 116 72 72 80 Z",
        c.skin, [&] {
            s[Back].Flat(Shag({112, 152}, {26, 26}, 8, 9), c.trim);
        });
    FurBody(s[Torso], c, "B -54 92 -36 128 10 124 58 116 84 92 70 62 24 60 -32 54");
    FourLegs(s, c, Paw, 19, 78);
    PlaceHead(s[Head], WolfHead, c, {-54, 128}, 1.05f);
}

void RatHead(Pen& pen, const Palette& c) {
    pen.Shape(Disc(-14, 38, 17), c.hair);
    pen.Detail("M -54 -16 L -52 -34 L -42 -33 L -40 -18 Z", kMustard.Lighter(0.5f));
    pen.Shape("M -66 -6 Q -44 10 -26 26 C 4 46 42 26 38 -6 Q 32 -36 -6 -32 Q -44 -26 -66 -6 Z", c.skin,
              [&] { pen.Flat(Oval(-16, -32, 50, 18), c.trim); });
    pen.Shape(Disc(24, 34, 22), c.skin);
    pen.Flat(Disc(23, 33, 14), kPink);
    pen.Detail(Disc(-65, -5, 7), kPink);
    SlitEye(pen, {-16, 7}, 10, c.glow);
    pen.Line("M -52 -16 Q -30 -22 -12 -14");
    pen.Line("M -44 -6 L -16 -8 M -44 -9 L -22 -28 M -56 4 L -66 22 M -52 6 L -52 26", 1.3f);
}

void Rat(Sketch& s, const Palette& c) {
    const Outline tail = "M 76 60 C 136 44 132 96 114 112 Q 100 130 120 142";
    s[Back].Shape(Tube(tail, 15, 4), kPink, [&] { Rungs(s[Back], tail, 16, 8, kPink.Darker(0.3f)); });
    // The bristles along the spine go before FurBody, which is drawn on the same pen and hides
    // their roots.
    Teeth(s[Torso], "M -16 110 Q 40 142 80 86", 7, 12, c.hair);
    FurBody(s[Torso], c, "B -50 70 -28 108 26 124 74 104 90 64 64 34 10 32 -34 38");
    FourLegs(s, c, Paw, 15, 54);
    PlaceHead(s[Head], RatHead, c, {-50, 92}, 1);
}

void ElkHead(Pen& pen, const Palette& c) {
    // Shared by both antlers. The far one is mirrored, slightly smaller and drawn before the head;
    // the near one comes after it.
    const auto antler = [&] {
        pen.Shape(
            "M 0 0 Q 6 12 4 20 L -4 42 L 12 30 L 14 54 L 26 36 L 36 56 L 41 35 L 58 46 L 54 28 L 68 28 Q 52 "
            "6 14 8 L 9 -2 Z",
            kBone);
    };
    pen.At({-12, 22}, {-0.85f, 0.95f}, 0, antler);
    pen.Shape("M -14 -24 L -4 -54 L 4 -42 L 12 -50 L 18 -20 Z", c.hair);
    pen.Shape(
        "M -60 -22 Q -72 2 -52 9 Q -34 12 -24 22 C -4 40 34 28 32 -2 Q 28 -30 -6 -28 Q -44 -40 -60 -22 Z",
        c.skin, [&] { pen.Flat(Oval(-58, -12, 22, 28), c.trim); });
    pen.At({8, 22}, antler);
    Plume(pen, {24, 10}, {58, 14}, 17, c.skin);
    pen.Flat(Oval(-55, -4, 4, 5), kInk);
    pen.Line("M -58 -22 Q -40 -25 -26 -19");
    SlitEye(pen, {-8, 6}, 9, c.glow);
}

void Elk(Sketch& s, const Palette& c) {
    Plume(s[Back], {74, 104}, {102, 120}, 18, c.trim);
    FurBody(s[Torso], c, "B -52 96 -30 134 10 128 58 122 84 98 70 66 20 62 -34 62");
    s[Torso].Shape(Shag({-36, 116}, {34, 44}, 12, 10), c.hair);
    FourLegs(s, c, Hoof, 15, 80);
    PlaceHead(s[Head], ElkHead, c, {-54, 150}, 0.95f);
}

void ScalyBody(Sketch& s, const Palette& c, const Outline& tail, float spikes) {
    Pen& back = s[Back];
    // The spikes follow the tail's own centre line, moved up by 9. The thick tail drawn next
    // swallows much of them, so they are 4 longer than those on the back: 15 against 11 for
    // Lizard.
    back.At({-3, 9}, [&] { Teeth(back, tail, 7, spikes + 4, c.hair); });
    back.Shape(Tube(tail, 44, 4), c.skin);
    Pen& body = s[Torso];
    Teeth(body, "M -30 96 Q 26 124 78 84", 7, spikes, c.hair);
    body.Shape("B -56 66 -32 100 24 108 72 92 88 62 60 34 10 30 -36 36", c.skin, [&] {
        body.Detail(Oval(10, 28, 70, 24), c.trim);
        Rungs(body, "M -34 40 L 56 40", 9, 9, c.trim.Darker(0.3f));
        Studs(body, "M -14 88 Q 26 102 64 82", 6, 4.6f, c.skin.Darker(0.22f));
        Studs(body, "M 12 76 Q 26 80 40 76", 3, 3.4f, c.skin.Darker(0.22f));
    });
    FourLegs(s, c, Paw, 19, 56);
}

// Starts at the given point and runs to the left. Both callers draw it before the shape that hides
// its root.
void ForkedTongue(Pen& pen, Vec2 at) {
    pen.At(at, [&] { pen.Rod("M 0 0 Q -12 -10 -22 -4 L -31 2 M -22 -4 L -31 -10", 2.4f, kCrimson); });
}

void LizardHead(Pen& pen, const Palette& c) {
    pen.Shape(Shag({16, 4}, {48, 58}, 11, 13), c.hair, [&] { pen.Flat(Oval(14, 4, 34, 42), kMustard); });
    ForkedTongue(pen, {-50, -14});
    pen.Shape("B -60 -6 -44 14 -14 30 20 26 34 0 20 -26 -14 -29 -48 -22", c.skin,
              [&] { pen.Flat(Oval(-18, -30, 52, 17), c.trim); });
    pen.Line("M -58 -11 Q -20 -20 10 -9", 2.6f);
    pen.Flat(Disc(-49, 2, 2.2f), kInk);
    SlitEye(pen, {-8, 11}, 12, c.glow);
}

void Lizard(Sketch& s, const Palette& c) {
    ScalyBody(s, c, "M 68 66 C 128 56 134 110 106 138", 11);
    PlaceHead(s[Head], LizardHead, c, {-54, 104}, 1);
}

void CrocodileHead(Pen& pen, const Palette& c) {
    pen.Flat("M -56 2 L -56 -30 L 14 -26 L 14 0 Z", kMaw);
    Teeth(pen, "M -76 -30 L -10 -21", 7, 10);
    pen.Shape("M -80 -29 L 4 -18 L 30 -14 Q 24 -40 -10 -40 L -68 -42 Q -82 -40 -80 -29 Z", c.trim);
    Teeth(pen, "M -82 3 L -8 -9", 8, -10);
    // The brow of the far eye, darker than the skin and drawn before the skull so that it peeps
    // out from behind it.
    pen.Shape(Disc(-14, 29, 12), c.skin.Darker(0.15f));
    pen.Shape(
        "M -85 3 Q -92 22 -76 27 Q -66 28 -62 20 L -22 19 Q -12 42 8 38 Q 38 26 36 -6 Q 34 -22 18 -26 Q 12 "
        "-10 -4 -10 Z",
        c.skin, [&] { Studs(pen, "M -54 12 L -26 8", 4, 2.6f, c.skin.Darker(0.25f)); });
    pen.Flat(Oval(-76, 19, 3.6f, 2.6f), kInk);
    SlitEye(pen, {2, 21}, 10, c.glow);
}

void Crocodile(Sketch& s, const Palette& c) {
    ScalyBody(s, c, "M 66 62 C 110 40 126 56 132 96", 13);
    PlaceHead(s[Head], CrocodileHead, c, {-46, 88}, 1);
}

void SpiderLegs(Pen& pen, const Palette& c, std::initializer_list<std::array<Vec2, 3>> legs) {
    for (const auto& [hip, knee, foot] : legs) {
        // Bends the shin outwards, away from the knee. For a knee at (-92, 134) and a foot at
        // (-124, 10) the bow is (-32, 11.5), which moves the curve's control from the midpoint
        // (-108, 72) to about (-130, 80).
        const Vec2 bow{(foot.x - knee.x), (knee.y + foot.y) * 0.08f};
        const Outline shin = engine::Path().MoveTo(knee).QuadTo((knee + foot) / 2 + bow * 0.7f, foot);
        pen.Shape(Limb(hip, knee, 12, 11), c.skin);
        pen.Shape(Tube(shin, 13, 3), c.skin, [&] { pen.Flat(Disc(knee.x, knee.y, 14), c.trim); });
    }
}

// Eight legs are spread over four parts: two each on UpperArmL and ThighL in the far side's
// colours, then three on Torso and one on UpperArmR. Their points are fixed numbers and do not
// come from the joints, unlike those in FourLegs.
void Spider(Sketch& s, const Palette& c) {
    const Palette far = Shaded(c);
    SpiderLegs(s[UpperArmL], far,
               {{{{-40, 80}, {-92, 134}, {-124, 10}}}, {{{-40, 70}, {-84, 86}, {-92, 8}}}});
    SpiderLegs(s[ThighL], far, {{{{20, 70}, {104, 104}, {126, 10}}}, {{{0, 60}, {8, 56}, {12, 8}}}});
    Pen& body = s[Torso];
    body.Shape(Shag({44, 112}, {62, 58}, 26, 5), c.skin, [&] {
        body.Detail("M 28 156 L 62 152 L 49 128 L 68 106 L 32 102 L 41 128 Z", c.trim);
        body.Line("M 0 128 Q 4 146 18 154", 5, kShine);
    });
    // These share the torso's pen with the abdomen and must follow it, so that they lie across it.
    SpiderLegs(
        body, c,
        {{{{-4, 66}, {76, 84}, {94, 2}}}, {{{-8, 62}, {36, 76}, {52, 2}}}, {{{-20, 62}, {0, 52}, {-8, 2}}}});
    SpiderLegs(s[UpperArmR], c, {{{{-12, 68}, {-28, 40}, {-46, 2}}}});
    Pen& head = s[Head];
    head.At({-42, 88}, [&] {
        Horn(head, "M -26 -22 Q -40 -38 -26 -52", 13);
        head.Shape(Shag({}, {42, 38}, 18, 5), c.skin);
        Horn(head, "M -2 -24 Q 6 -42 -12 -54", 14);
        RoundEye(head, {-25, -2}, 9, c.glow);
        RoundEye(head, {0, -2}, 11, c.glow);
        // Four small eyes along an arc above the two large ones.
        for (const Station& eye : Stations("M -28 16 Q -2 28 19 10", 4))
            head.Detail(Disc(eye.point.x, eye.point.y, 4.2f), c.glow);
    });
}

// Serpents.

constexpr const char* kSerpentNeck = "M 4 34 C -52 60 40 110 -10 156";
// Coils and BoneSerpent both use the neck and tail lines, so the skeleton holds the same pose as
// the serpents with skin. Moving the neck's end at (-10, 156) means moving the heads too.
constexpr const char* kSerpentTail = "M 50 22 C 100 10 82 64 106 82";

// Builds a serpent from four lengths of body, each on its own part. The markings run once per
// length, with that part's pen and the very line the tube was made from, so rings and scales
// follow each bend. The widths nearly match where lengths meet, from 30 at the tail to 42 at the
// foot of the neck.
void Coils(Sketch& s, const Palette& c, const std::function<void(Pen&, const Outline&)>& markings) {
    const auto length = [&](BodyPart part, const Outline& line, float from, float to) {
        s[part].Shape(Tube(line, from, to), c.skin, [&] { markings(s[part], line); });
    };
    length(Back, kSerpentTail, 30, 5);
    length(ThighL, "M -40 44 Q 4 58 46 44", 32, 32);
    length(Torso, kSerpentNeck, 42, 36);
    length(ShoulderR, "M -54 22 Q 0 10 58 22", 36, 36);
}

void Scales(Sketch& s, const Palette& c) {
    Coils(s, c, [&](Pen& pen, const Outline& line) {
        Studs(pen, line, 7, 6, c.hair);
        // The belly band is the same line moved down and to the left, towards the side the serpent
        // faces. The rungs come after the band, since it would cover them.
        pen.At({-14, -12}, [&] {
            pen.Line(line, 17, c.trim);
            Rungs(pen, line, 14, 8, c.trim.Darker(0.3f));
        });
    });
}

void CobraHead(Pen& pen, const Palette& c) {
    pen.Shape("B 14 32 52 10 54 -32 26 -70 -10 -62 -30 -24 -18 16", c.hair, [&] {
        pen.Detail("B 12 10 30 -10 26 -56 14 -80 -4 -60 -8 -20", c.trim);
        Rungs(pen, "M 10 -36 L 11 -64", 4, 15, c.trim.Darker(0.3f));
    });
    pen.Shape("M -44 -26 Q -10 -42 22 -10 L -40 -2 Z", kMaw);
    ForkedTongue(pen, {-34, -20});
    pen.Shape(Tube("M -42 -29 Q -4 -40 20 -12", 8, 16), c.skin);
    // The fangs hang from the upper jaw, so they are drawn before the head that covers their roots
    // and after the lower jaw they overlap.
    pen.Detail("M -47 -4 L -43 -22 L -38 -5 Z M -30 -6 L -25 -23 L -20 -6 Z", kSnow);
    pen.Shape("B -56 2 -40 20 -6 32 24 22 30 -4 10 -11 -24 -8 -46 -6", c.skin);
    pen.Flat(Disc(-46, 7, 2), kInk);
    SlitEye(pen, {-10, 12}, 11, c.glow);
}

void Cobra(Sketch& s, const Palette& c) {
    Scales(s, c);
    PlaceHead(s[Head], CobraHead, c, {-20, 168}, 1);
}

void Lindworm(Sketch& s, const Palette& c) {
    // The crest must come before Scales, which draws the neck on the same pen over its roots.
    // Teeth grow to the left of the line's direction, so this line runs downwards to make them
    // stand out to the right, along the back; reversed, they would point into the neck.
    s[Torso].At({14, 4}, [&] { Teeth(s[Torso], "M -10 156 C 20 128 4 104 -8 70", 5, 18, c.hair); });
    Scales(s, c);
    DrawArms(s, Unclad(Extremity::Claws, 0.7f), c);
    PlaceHead(s[Head], muzzle::Dragon, c, {-18, 166}, 1);
}

void Worm(Sketch& s, const Palette& c) {
    Coils(s, c, [&](Pen& pen, const Outline& line) { Rungs(pen, line, 10, 24, c.hair); });
    Pen& head = s[Head];
    head.At({-24, 160}, {1, 1}, 10, [&] {
        // Bristles first, then the head, the lip, the mouth and last the ring of teeth, each lying
        // on the one before.
        Teeth(head, "M -6 36 Q 40 34 36 -14", 4, 14, kBone);
        head.Shape(Oval(0, 0, 42, 40), c.skin,
                   [&] { head.Line("M 8 40 Q 34 0 8 -40 M 22 36 Q 44 0 22 -36", 1.8f, c.hair); });
        head.Shape(Oval(-17, 0, 29, 36), c.trim);
        const Outline maw = Oval(-18, 0, 21, 28);
        head.Detail(maw, kMaw);
        head.Flat(Oval(-16, 0, 8, 11), kHollow);
        Teeth(head, engine::Path().Arc({-18, 0}, {21, 28}, 0, 360), 11, 11);
    });
}

// A burning skull that rears up on its own backbone.
void BoneSerpent(Sketch& s, const Palette& c) {
    const auto vertebrae = [&](BodyPart part, const Outline& line, int count, float from, float to) {
        Pen& pen = s[part];
        pen.Rod(line, 6, kBone.Darker(0.3f));
        for (const Station& at : Stations(line, count)) {
            // Half a rib, at right angles to the spine. On the neck it grows from 14 to 22, so a
            // rib halfway up reaches 18 to each side and is 36 long.
            const Vec2 reach = at.normal * engine::Lerp(from, to, at.progress);
            pen.Shape(Limb(at.point - reach, at.point + reach, 6, 6), kBone);
            pen.Shape(Disc(at.point.x, at.point.y, 7), kBone);
        }
    };
    vertebrae(Back, kSerpentTail, 6, 12, 4);
    vertebrae(ThighL, "M 2 32 C -84 56 -84 0 34 18", 8, 11, 12);
    vertebrae(Torso, kSerpentNeck, 9, 14, 22);
    // All three flames come before the skull on the same pen, so they rise from behind it.
    Flame(s[Head], {-44, 168}, 1.8f, c.glow);
    Flame(s[Head], {22, 150}, 2.4f, c.glow);
    Flame(s[Head], {-10, 176}, 2.4f, c.glow);
    PlaceHead(s[Head], face::Skull, c, {-16, 160}, 1.15f);
}

// Dragons and other great monsters.

void Neck(Pen& pen, const Palette& c, const Outline& line, float from, float to) {
    pen.Shape(Tube(line, from, to), c.skin, [&] {
        // The belly band is shifted left by a third of the neck's width and is half as wide. For a
        // neck of 30 it covers 2.5 to 17.5 left of the centre line, just past the edge at 15, so
        // no skin shows in front of it at the base.
        pen.At({-from / 3, -3}, [&] {
            pen.Line(line, from / 2, c.trim);
            Rungs(pen, line, 7, from / 4, c.trim.Darker(0.3f));
        });
    });
}

// Draws trunk, tail and hind legs but no head, arms or wings; the callers add what they need. The
// trunk ends in an open neck at y = 162, which the head placed on it has to cover.
void DragonBody(Sketch& s, const Palette& c) {
    Pen& body = s[Torso];
    const Outline tail = "M 44 46 C 104 14 126 40 118 84";
    body.At({-2, 9}, [&] { Teeth(body, tail, 6, 15, c.hair); });
    Plume(body, {118, 74}, {114, 112}, 22, c.hair);
    body.Shape(Tube(tail, 42, 6), c.skin);
    Teeth(body, "M 0 156 Q 20 120 60 84", 5, 17, c.hair);
    body.Shape("M -32 162 Q -28 134 -38 104 C -58 50 -26 24 16 26 C 78 26 78 84 36 114 Q 8 134 4 162 Z",
               c.skin, [&] {
                   body.Detail("M -40 164 L -60 60 L -10 20 C 24 44 -4 110 -16 164 Z", c.trim);
                   body.Line(
                       "M -36 136 L -11 136 M -40 118 Q -22 113 -7 118 M -46 98 Q -22 91 -2 98 M -48 78 Q "
                       "-20 70 2 78 M -44 58 Q -20 50 4 58",
                       1.8f, c.trim.Darker(0.35f));
                   Studs(body, "M 24 106 Q 44 98 52 82", 4, 3.6f, c.skin.Darker(0.22f));
               });
    const auto leg = [&](BodyPart thigh, BodyPart foot, Bone hip, Bone ankle, const Palette& own) {
        // The leg is one piece from hip to ankle, without a knee, and ends 6 above the ankle,
        // where the enlarged paw drawn after it covers the end.
        s[thigh].Member(s.Joint(hip), s.Joint(ankle) + Vec2{0, 6}, 46, 24, own.skin, true);
        // Paw reads only the legs colour, so a palette with just that set is enough. Passing the
        // skin keeps the foot like the leg, even for HornedDragon, whose own legs colour differs,
        // and brings in the shading of the far leg.
        s[foot].At(s.Joint(ankle) + Vec2{0, 3}, 1.3f, [&] { Paw(s[foot], {.legs = own.skin}); });
    };
    leg(ThighL, ShoeL, Bone::LegL, Bone::FootL, Shaded(c));
    leg(ThighR, ShoeR, Bone::LegR, Bone::FootR, c);
}

void WingedDragon(Sketch& s, const Palette& c) {
    Pen& wings = s[Back];
    // The far wing is darker, narrower and turned by 12 degrees, so that it shows beside the near
    // one, which is drawn over it.
    wings.At({14, 128}, {0.85f, 1}, 12, [&] { BatWing(wings, c.skin.Darker(0.2f), c.hair.Darker(0.25f)); });
    wings.At({30, 112}, 1.05f, [&] { BatWing(wings, c.skin, c.hair); });
    DragonBody(s, c);
    DrawArms(s, Unclad(Extremity::Claws, 0.85f), c);
}

void Dragon(Sketch& s, const Palette& c) {
    WingedDragon(s, c);
    PlaceHead(s[Head], muzzle::Dragon, c, {-28, 178}, 1.05f);
}

void HornedDragon(Sketch& s, const Palette& c) {
    WingedDragon(s, c);
    // The great horns go before the head, which covers their roots.
    PlaceHead(s[Head], hat::GreatHorns, c, {-18, 170}, 0.95f, -12);
    // The two horns on the snout are placed in the figure's space, not the head's, so they have to
    // be moved by hand whenever the head's position or scale changes.
    Horn(s[Head], "M -78 188 Q -82 204 -92 212", 15);
    Horn(s[Head], "M -62 188 Q -62 200 -68 206", 11);
    PlaceHead(s[Head], muzzle::Dragon, c, {-28, 178}, 1.05f);
}

// Three heads on one trunk: the far one on UpperArmL, one on Back and one directly on the trunk's
// own neck. UpperArmL is free for a neck because DrawArms isn't called here. Each neck is drawn
// before its head, which hides the end of the tube.
void Hydra(Sketch& s, const Palette& c) {
    DragonBody(s, c);
    const Palette far = Shaded(c);
    Neck(s[UpperArmL], far, "M -22 92 Q -66 84 -72 122", 30, 22);
    PlaceHead(s[UpperArmL], muzzle::Dragon, far, {-82, 128}, 0.66f, 10);
    Neck(s[Back], c, "M 34 96 C 84 110 76 140 68 166", 32, 22);
    PlaceHead(s[Back], muzzle::Dragon, c, {62, 174}, 0.68f, -8);
    PlaceHead(s[Head], muzzle::Dragon, c, {-24, 176}, 0.82f);
}

void Kraken(Sketch& s, const Palette& c) {
    // Draws one tapering arm, from 32 wide at the root to 5 at the tip. The suckers follow the
    // same line, moved down and to the left to sit on one side.
    const auto tentacle = [&](BodyPart part, const Outline& line, const Palette& own) {
        Pen& pen = s[part];
        pen.Shape(Tube(line, 32, 5), own.skin, [&] {
            pen.At({-3, -5}, [&] { Studs(pen, line, 15, 3.6f, own.trim); });
        });
    };
    const Palette far = Shaded(c);
    tentacle(Back, "M 34 76 C 110 70 70 150 96 172 Q 116 184 120 160", far);
    tentacle(UpperArmL, "M -26 80 C -100 66 -70 140 -94 158 Q -114 168 -116 144", far);
    tentacle(ThighL, "M -18 60 C -34 10 -74 8 -96 22 Q -114 40 -94 50", c);
    tentacle(ThighL, "M 30 60 C 50 10 90 10 108 24 Q 124 44 104 52", c);
    // These two share the torso's pen with the body, which is drawn after them and covers their
    // roots.
    tentacle(Torso, "M -4 66 C 2 22 -20 10 -40 12 Q -58 16 -52 30", c);
    tentacle(Torso, "M 18 66 C 10 20 32 8 52 12 Q 68 18 60 32", c);
    Pen& body = s[Torso];
    body.Shape("B -44 84 -50 136 -24 190 26 202 64 166 58 110 46 68 2 52 -32 60", c.skin, [&] {
        Studs(body, "M 2 180 Q 40 184 46 140", 4, 7, c.hair);
        Studs(body, "M 14 162 Q 28 160 30 144", 2, 4, c.hair);
        body.Line("M -34 152 Q -28 174 -12 184", 5, kShine);
    });
    body.Detail("B -32 88 -6 92 22 88 10 68 -20 68", kMaw);
    Teeth(body, "M -31 89 Q -6 95 21 89", 6, -10);
    Pen& eye = s[Head];
    eye.Detail(Oval(-10, 126, 25, 22), kLinen);
    eye.Detail(Disc(-15, 125, 14), c.glow);
    eye.Flat(Oval(-16, 125, 4.4f, 11), kInk);
    // The lid comes last and cuts off the top of the eye, from about y = 132 upwards, which gives
    // the creature its glare.
    eye.Shape("M -38 132 Q -12 134 17 140 Q -12 164 -38 132 Z", c.hair);
}

using enum CombatSkin;

// clang-format off
constexpr Creature kCreatures[] = {
    {beast, FigureShape::Beast, Wolf, {.skin = kIron, .hair = kBlackIron, .trim = kSnow, .legs = kIron}},
    {rodent, FigureShape::Beast, Rat, {.skin = kPelt, .hair = kUmber, .legs = kPink, .glow = kBloodshot}},
    {beastElk, FigureShape::Beast, Elk, {.skin = kLeather, .hair = kUmber, .trim = kSack}},
    {lizard, FigureShape::Beast, Lizard, {.skin = kLime, .hair = kEmber, .legs = kLime}},
    {crocodile, FigureShape::Beast, Crocodile, {.skin = kForest, .hair = kMoss, .legs = kForest}},
    {spider, FigureShape::Beast, Spider, {.skin = kBlackIron, .trim = kCrimson, .glow = kBloodshot}},
    {snake, FigureShape::Snake, Cobra, {.skin = kOrcGreen, .hair = kForest}},
    {lindworm, FigureShape::Snake, Lindworm, {.skin = kAzure, .hair = kMist}},
    {worm, FigureShape::Snake, Worm, {.skin = kTan, .hair = kChestnut, .trim = kPink}},
    {skull, FigureShape::Snake, BoneSerpent, {.glow = kArcane}},
    {dragon, FigureShape::Dragon, Dragon, {.skin = kCrimson, .hair = kEmber}},
    {dragonHorned, FigureShape::Dragon, HornedDragon, {.skin = kBlackIron, .hair = kPlum, .trim = kMustard, .legs = kSack}},
    {hydra, FigureShape::Dragon, Hydra, {.skin = kTeal, .hair = kLime}},
    {tentacleMonster, FigureShape::Dragon, Kraken, {.skin = kPlum, .hair = kWine, .trim = kPink}},
};
// clang-format on

}  // namespace

const Creature* FindCreature(CombatSkin skin) {
    // On a plain array the search yields a pointer, and the end pointer means that no entry
    // matched. Callers get nullptr for a skin that isn't in the table; otherwise the pointer is to
    // constant data that lives as long as the program. If a skin were listed twice, the first
    // entry would win.
    const auto* found = std::ranges::find(kCreatures, skin, &Creature::skin);
    return found == std::end(kCreatures) ? nullptr : found;
}

}  // namespace emberlore::figure_art
