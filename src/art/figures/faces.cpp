/*
 * Paints the heads of figures in layers, in head coordinates where y grows upward, the origin lies
 * near the middle and the face looks left. Small helpers draw heads, eyes, noses and mouths; the
 * face functions stack them, while the muzzle functions rely mostly on outlines of their own.
 * Later strokes cover earlier ones, so the order of calls is part of the drawing: head first, then
 * features, with marks going over a finished face. Nothing is kept between calls.
 */
#include "art/figures/heads.h"
#include "art/figures/motifs.h"

namespace emberlore::figure_art {
namespace {

constexpr const char* kRoundHead = "B -41 4 -30 30 0 39 31 29 41 0 29 -28 -4 -39 -33 -27";
constexpr const char* kJowledHead = "B -38 6 -26 30 0 36 29 27 41 -2 36 -30 -6 -43 -43 -29";
constexpr const char* kGauntHead = "B -41 8 -30 32 0 40 31 30 40 2 22 -26 -12 -43 -33 -22";
// The fixed outlines of brows, lashes, eyepatch and mask surround these two points, so moving an
// eye means redrawing those as well.
constexpr Vec2 kFarEye{-26, -1};
constexpr Vec2 kNearEye{3, -1};

void RoundEar(Pen& pen, const Palette& c) {
    pen.Shape(Oval(37, -7, 8, 10), c.skin);
    pen.Line("M 36 -3 Q 41 -6 37 -11", 1.8f, c.skin.Darker(0.35f));
}

// A head between pointed ears; at length 1 they stand out by 25.
void ElfHead(Pen& pen, const Palette& c, const Outline& head, float length) {
    const auto ear = [&] {
        pen.Shape("M 0 8 Q 14 16 30 17 Q 24 -10 0 -10 Z", c.skin);
        pen.Flat("M 4 3 Q 13 9 22 11 Q 17 -4 4 -4 Z", Color::Mix(c.skin, kMaw, 0.35f));
    };
    // The negative x scale mirrors the far ear, and the head painted next hides its root; the near
    // ear goes on top. The tip is 30 from the root, so length 1.6 puts the near one at 31 + 48 =
    // 79.
    pen.At({-33, 0}, {-0.8f * length, length}, 0, ear);
    pen.Shape(head, c.skin);
    pen.At({31, -3}, length, ear);
}

void PlainHead(Pen& pen, const Palette& c, const Outline& head = kRoundHead) {
    pen.Shape(head, c.skin, [&] { Studs(pen, "M -34 -16 L 13 -16", 2, 7, kCrimson.WithAlpha(0.16f)); });
    RoundEar(pen, c);
}

void OpenEyes(Pen& pen, float radius = 8, Color white = kSnow) {
    RoundEye(pen, kFarEye, radius * 0.9f, white);
    RoundEye(pen, kNearEye, radius, white);
}

void AngryEyes(Pen& pen, const Palette& c, Color white = kSnow) {
    OpenEyes(pen, 7.5f, white);
    // A patch in the skin colour cuts off the eye tops along a slope that falls toward the nose:
    // over the near eye's centre its edge is at about 5.7, while the eye reaches -1 + 7.5 = 6.5.
    // It blends in only on a head filled with c.skin, and the brows follow to cover its edge.
    pen.Flat("M -35 8 L -17 2 L -8 2 L 13 9 L 10 12 L -30 12 Z", c.skin);
    pen.Line("M -36 9 L -18 3 M -7 3 L 14 10", 5, c.hair.Darker(0.5f));
}

void WickedEyes(Pen& pen, const Palette& c) {
    pen.At(kFarEye, {-0.85f, 1}, 0, [&] { SlitEye(pen, {0, 2}, 9, c.glow); });
    SlitEye(pen, kNearEye + Vec2{0, 2}, 9.5f, c.glow);
}

// Scales about the nose's own centre, so it grows in place: size 1.35 turns the 6 by 5 oval into
// 8.1 by 6.75.
void Nose(Pen& pen, const Palette& c, float size = 1) {
    pen.At({-14, -11}, size, [&] {
        pen.Flat(Oval(0, 0, 6, 5), Color::Mix(c.skin, kCrimson, 0.18f));
        pen.Line("M -2 4.5 C -9 3 -8 -6 2 -4.5");
    });
}

void HookNose(Pen& pen, const Palette& c) {
    pen.Shape("M -12 -2 Q -36 -4 -48 -22 Q -26 -20 -10 -15 Q -6 -8 -12 -2 Z", c.skin);
}

void Nostrils(Pen& pen) {
    Studs(pen, "M -18 -11 L -10 -11", 2, 2, kInk);
}

void Grin(Pen& pen) {
    pen.Detail("M -24 -21 Q -10 -24 6 -18 Q 0 -31 -11 -30 Q -20 -29 -24 -21 Z", kSnow);
    Rungs(pen, "M -15 -26 L -3 -25", 3, 3);
}

void Gape(Pen& pen, int teeth) {
    pen.Detail("M -28 -19 Q -10 -22 12 -16 Q 6 -35 -12 -35 Q -24 -33 -28 -19 Z", kMaw);
    // The path runs left to right along the upper lip, and the negative length sends the teeth
    // down into the mouth; a positive one would point them up.
    Teeth(pen, "M -26 -20 Q -10 -22 10 -17", teeth, -7);
}

void Tusks(Pen& pen, float size) {
    pen.Line("M -34 -26 Q -12 -20 12 -27", 2.8f);
    for (const float x : {-31.0f, 7.0f}) {
        // Scaled about its root on the mouth line, so the root stays put: the tip ends 15 above it
        // at size 1 and 12 above it at 0.8.
        pen.At({x, -26}, size, [&] { pen.Detail("M -4 0 Q -6 9 0 15 Q 1 7 5 0 Z", kBone); });
    }
}

void Lashes(Pen& pen) {
    // The arcs fit OpenEyes at its default radius: the near one peaks at 7.5, just over the eye's
    // top at -1 + 8 = 7.
    pen.Line("M -19 3 Q -26 11 -33 3 L -37 6 M -5 3 Q 3 12 11 3 L 15 7", 3);
    pen.Detail("M -18 -24 Q -12 -21 -4 -23 Q -11 -31 -18 -24 Z", kCrimson);
}

}  // namespace

void face::Hero(Pen& pen, const Palette& c) {
    PlainHead(pen, c);
    OpenEyes(pen, 8.8f);
    pen.Line("M -35 12 Q -27 14 -19 10 M -5 10 Q 4 15 13 13", 4, c.hair.Darker(0.3f));
    Nose(pen, c, 0.85f);
    pen.Detail("M -20 -22 Q -9 -24 3 -19 Q -1 -30 -10 -29 Q -17 -28 -20 -22 Z", kSnow);
}

void face::Calm(Pen& pen, const Palette& c) {
    PlainHead(pen, c);
    OpenEyes(pen, 7);
    pen.Line("M -34 10 Q -27 14 -20 11 M -4 11 Q 4 14 12 10", 4.4f, c.hair.Darker(0.3f));
    Nose(pen, c, 1.25f);
    pen.Line("M -20 -24 Q -10 -29 1 -22");
}

void face::Stern(Pen& pen, const Palette& c) {
    PlainHead(pen, c, kJowledHead);
    AngryEyes(pen, c);
    Nose(pen, c, 1.3f);
    pen.Line("M -23 -28 Q -12 -23 1 -28", 2.6f);
}

void face::Sly(Pen& pen, const Palette& c) {
    PlainHead(pen, c);
    AngryEyes(pen, c);
    Nose(pen, c);
    Grin(pen);
}

void face::Lady(Pen& pen, const Palette& c) {
    PlainHead(pen, c);
    OpenEyes(pen);
    Nose(pen, c, 0.6f);
    Lashes(pen);
}

void face::Fierce(Pen& pen, const Palette& c) {
    PlainHead(pen, c, kJowledHead);
    AngryEyes(pen, c);
    pen.Detail("M -26 -21 Q -12 -18 4 -21 Q 8 -36 -11 -36 Q -29 -36 -26 -21 Z", kMaw);
    pen.Line("M -22 -23 Q -12 -21 1 -23", 3.6f, kSnow);
    Nose(pen, c, 1.2f);
}

void face::Crone(Pen& pen, const Palette& c) {
    PlainHead(pen, c, kGauntHead);
    AngryEyes(pen, c, c.glow);
    Grin(pen);
    HookNose(pen, c);
    // The wart straddles the upper edge of the hooked nose, so it has to come after it.
    pen.Detail(Disc(-29, -8, 2.6f), c.skin.Darker(0.2f));
}

void face::Goofy(Pen& pen, const Palette& c) {
    PlainHead(pen, c);
    pen.At(kFarEye, {-1, 1}, 0, [&] { RoundEye(pen, {}, 7); });
    RoundEye(pen, kNearEye, 10);
    pen.Detail(Box(-17, -32, 12, 10), kSnow);
    // One path draws the mouth over the top edge of the tooth and then splits it: the box spans x
    // -17 to -5, so the cut at -11 leaves two equal halves.
    pen.Line("M -26 -19 Q -11 -27 6 -18 M -11 -23 L -11 -31");
    Nose(pen, c, 1.35f);
    Studs(pen, "M 10 -15 Q 15 -20 20 -13", 3, 1.3f, kRust);
}

void face::Orc(Pen& pen, const Palette& c) {
    ElfHead(pen, c, kJowledHead, 0.9f);
    AngryEyes(pen, c, c.glow);
    Nostrils(pen);
    Tusks(pen, 1);
}

void face::Ogre(Pen& pen, const Palette& c) {
    PlainHead(pen, c, "B -34 10 -22 32 0 36 26 27 40 -4 40 -32 -6 -47 -48 -30");
    OpenEyes(pen, 5.5f);
    pen.Rod("M -33 9 Q -14 2 12 10", 4, c.skin.Darker(0.15f));
    Tusks(pen, 0.8f);
    pen.Shape(Oval(-14, -11, 11, 8), Color::Mix(c.skin, kCrimson, 0.2f));
    Studs(pen, "M 18 20 Q 26 16 24 8", 3, 2.2f, c.skin.Darker(0.2f));
}

void face::Goblin(Pen& pen, const Palette& c) {
    ElfHead(pen, c, "B -43 2 -30 26 0 33 31 24 42 -2 28 -29 -6 -39 -35 -27", 1.6f);
    WickedEyes(pen, c);
    Gape(pen, 6);
    pen.At({0, 4}, [&] { HookNose(pen, c); });
    // The ring hangs on the lower edge of the near ear, which passes near (57, -12) at length 1.6.
    // It does not scale with the ear, so a new length needs a new position here.
    pen.Line(Disc(58, -14, 5), 3, kGold);
}

void face::Vampire(Pen& pen, const Palette& c) {
    ElfHead(pen, c, kGauntHead, 0.75f);
    WickedEyes(pen, c);
    Nose(pen, c, 0.7f);
    // The fangs come before the lip line, which then covers their roots.
    pen.Detail("M -22 -22 L -19 -33 L -16 -23 Z M -6 -23 L -2 -33 L 0 -21 Z", kSnow);
    pen.Line("M -25 -20 Q -11 -26 5 -19", 2.6f, kMaw);
}

void face::Demon(Pen& pen, const Palette& c) {
    ElfHead(pen, c, kGauntHead, 0.9f);
    WickedEyes(pen, c);
    Nostrils(pen);
    Gape(pen, 5);
}

void face::Zombie(Pen& pen, const Palette& c) {
    // PlainHead would bring its own inner drawing, so the head is built here with a different one,
    // and the ear has to be added separately.
    pen.Shape(kRoundHead, c.skin, [&] {
        pen.Detail(Fleece({22, 32}, {17, 13}, 8), kPink);
        Studs(pen, "M -26 -3 L 3 -3", 2, 11, kPlum.WithAlpha(0.3f));
    });
    RoundEar(pen, c);
    pen.Detail(Disc(3, 0, 10), kLinen);
    pen.Flat(Disc(1, 1, 2.4f), kInk);
    RoundEye(pen, kFarEye, 5, kLinen);
    Nostrils(pen);
    pen.Detail("B -26 -24 -12 -20 4 -24 0 -33 -14 -30 -23 -32", kMaw);
    pen.Line("M -18 -23 L -18 -26 M -3 -31 L -3 -28", 4, kBone);
    pen.Line("M -28 22 L -4 26");
    Rungs(pen, "M -24 22.5 L -8 25.5", 3, 3.5f);
}

void face::Ghoul(Pen& pen, const Palette& c) {
    ElfHead(pen, c, kGauntHead, 1.1f);
    pen.Flat("M -37 10 L -17 2 Q -20 -11 -30 -8 Z M -8 2 L 16 12 Q 15 -10 2 -9 Z", kHollow);
    Spark(pen, kFarEye, 3, c.glow);
    Spark(pen, kNearEye + Vec2{2, 0}, 3.6f, c.glow);
    Nostrils(pen);
    Gape(pen, 7);
    // The tongue follows Gape so that it lies over the teeth; it hangs to y -52, past the chin at
    // -43.
    pen.Shape(Tube("M -10 -30 Q -20 -38 -16 -52", 9, 5), kPink);
}

void face::Cyclops(Pen& pen, const Palette& c) {
    pen.Shape("B -44 -6 -38 22 -12 32 8 46 36 36 46 4 36 -28 -4 -41 -36 -32", c.skin);
    pen.Detail(Disc(-14, 6, 17), kLinen);
    pen.Detail(Disc(-17, 6, 9), c.glow);
    pen.Flat(Oval(-17, 6, 3, 7), kInk);
    RoundEye(pen, {20, 24}, 6, c.glow);
    RoundEye(pen, {26, 2}, 4.5f, c.glow);
    Gape(pen, 5);
    Rungs(pen, "M 22 -26 L 36 -10", 4, 4);
}

void face::Skull(Pen& pen, const Palette& c) {
    // The jaw comes first and the cranium overlaps it, from about y -24 down to -30. The rungs
    // then follow the cranium's lower edge to form teeth, and the sparks come after the sockets,
    // which would otherwise hide them.
    pen.Shape("M -30 -24 L -28 -38 Q -8 -46 14 -37 L 20 -18 Z", kBone);
    pen.Shape("M -32 -28 L -33 -18 C -54 -4 -42 40 0 39 C 48 40 52 -12 16 -20 L 12 -28 Q -10 -33 -32 -28 Z",
              kBone);
    Rungs(pen, "M -24 -30 Q -10 -33 5 -30", 5, 6);
    pen.Flat("B -37 6 -26 8 -18 1 -22 -10 -34 -8", kHollow);
    pen.Flat("B -7 1 4 9 17 7 15 -8 0 -11", kHollow);
    pen.Flat("M -13 -10 L -18 -19 L -8 -19 Z", kHollow);
    Spark(pen, {-27, -1}, 3, c.glow);
    Spark(pen, {4, -1}, 3.5f, c.glow);
    pen.Line("M 14 37 L 11 28 L 18 23 L 15 17", 1.8f);
}

void face::Spirit(Pen& pen, const Palette& c) {
    pen.Glow({0, 0}, 66, c.glow);
    pen.Shape(
        "M -40 0 C -42 44 10 46 30 44 Q 44 46 52 56 Q 56 38 43 18 C 46 -28 20 -42 -4 -42 Q -38 -40 -40 0 Z",
        c.skin);
    pen.Flat(Oval(-25, 2, 7, 11), kNavy);
    pen.Flat(Oval(3, 2, 8.5f, 12), kNavy);
    pen.Flat(Oval(-11, -24, 7, 10), kNavy);
    Spark(pen, {-26, 2}, 2.6f, c.glow);
    Spark(pen, {2, 2}, 3, c.glow);
}

// Each jaw hides the roots of its own teeth, so the teeth are painted just before it: lower teeth,
// lower jaw, upper teeth, upper head. Length 8 points up from the lower jaw and -8 down from the
// upper. The far horn comes first to stay behind the head, the near one last.
void muzzle::Dragon(Pen& pen, const Palette& c) {
    Horn(pen, "M 0 24 Q 8 46 28 54", 14, kBone.Darker(0.12f));
    Teeth(pen, "M 30 20 Q 46 0 24 -30", 3, 17, c.hair);
    pen.Flat("M -56 -12 L -48 -30 L 10 -26 L 10 -6 Z", kMaw);
    Teeth(pen, "M -52 -30 L -16 -25", 4, 8);
    pen.Shape("M -56 -29 Q -20 -27 4 -14 L 26 -18 Q 10 -42 -24 -41 Q -54 -42 -56 -29 Z", c.trim);
    Teeth(pen, "M -60 -13 Q -36 -17 -12 -14", 5, -8);
    pen.Shape(
        "M -62 -13 Q -74 4 -58 15 Q -48 19 -40 12 Q -30 12 -24 22 C -4 44 40 32 38 -2 Q 36 -24 18 -28 Q 10 "
        "-12 -6 -13 Q -36 -19 -62 -13 Z",
        c.skin, [&] { Studs(pen, "M 14 -4 Q 26 -8 26 6", 3, 3, c.skin.Darker(0.2f)); });
    pen.Flat(Oval(-56, 6, 3.6f, 2.6f), kInk);
    SlitEye(pen, {-6, 10}, 11, c.glow);
    Horn(pen, "M 20 22 Q 36 42 58 42", 15);
}

void muzzle::Fish(Pen& pen, const Palette& c) {
    pen.Shape("M -22 30 L -20 58 Q -6 48 6 64 Q 14 48 34 54 Q 34 38 52 34 L 34 10 Z", c.hair,
              [&] { pen.Line("M -12 30 L -20 58 M 4 30 L 6 64 M 16 26 L 34 54", 1.8f); });
    pen.Shape("B -50 -10 -34 24 0 38 32 26 41 -4 28 -32 -8 -40 -40 -32", c.skin,
              [&] { pen.Flat(Oval(-16, -38, 40, 20), c.trim); });
    pen.Shape("M 28 -2 L 60 16 Q 54 4 66 -4 Q 54 -10 58 -24 L 28 -14 Z", c.hair);
    RoundEye(pen, {-32, 10}, 8, c.glow);
    RoundEye(pen, {2, 8}, 11, c.glow);
    // Used twice: filled as the mouth, then stroked once the teeth are in, so that the line runs
    // over their roots.
    const Outline lips = "B -46 -16 -20 -11 8 -22 -2 -29 -22 -27 -42 -27";
    pen.Flat(lips, kMaw);
    Teeth(pen, "M -42 -26 L 2 -28", 6, 9);
    pen.Line(lips, 3.4f);
}

void muzzle::Bunny(Pen& pen, const Palette& c) {
    // Both ears start at y 26, inside the head's outline, so the head painted later hides their
    // lower ends. The pink starts at 42, above the crown, and stays visible.
    pen.Shape(Tube("M -16 26 Q -24 56 -16 72", 14, 22), c.skin);
    pen.Shape(Tube("M 12 26 Q 12 74 42 62", 15, 22), c.skin);
    pen.Line("M -19 42 Q -21 58 -16 72 M 15 42 Q 18 68 41 62", 7, kPink);
    pen.Shape("B -43 -8 -32 24 0 36 31 24 44 -10 28 -32 -4 -39 -34 -31", c.skin);
    AngryEyes(pen, c);
    pen.Detail(Box(-19, -31, 11, 11), kSnow);
    pen.Line("M -25 -19 Q -18 -24 -14 -16 Q -8 -24 -1 -19 M -13.5 -21 L -13.5 -30");
    pen.Detail("M -20 -10 L -8 -10 L -14 -17 Z", kPink);
    pen.Line("M -34 -15 L -54 -11 M -34 -20 L -52 -24 M 10 -15 L 28 -12 M 10 -20 L 27 -24", 1.4f);
}

void muzzle::WolfSkull(Pen& pen, const Palette& c) {
    pen.Shape(Shag({16, -2}, {42, 48}, 11, 13), c.hair);
    Horn(pen, "M -10 26 L -12 54", 20, c.hair);
    Horn(pen, "M 18 24 L 28 56", 24, c.hair);
    Teeth(pen, "M -54 -33 L -12 -28", 5, 9);
    pen.Shape(Tube("M -54 -36 Q -6 -38 16 -18", 7, 14), kBone);
    Teeth(pen, "M -62 -12 L -10 -15", 6, -10);
    pen.Shape("M -64 -12 Q -72 4 -58 8 L -32 14 C -20 42 34 38 32 2 Q 30 -16 4 -17 Z", kBone);
    pen.Flat("B -20 8 -4 18 12 14 8 -2 -8 -3", kHollow);
    pen.Flat(Oval(-59, 1, 5, 4), kHollow);
    Spark(pen, {-3, 7}, 4, c.glow);
}

// Fits the near eye: a radius of 8 around (3, -1) spans x -5 to 11, within the patch. The strap
// bends at (3, 2), which the patch, painted second, hides.
void mark::Eyepatch(Pen& pen, const Palette&) {
    pen.Line("M -34 22 L 3 2 L 38 2", 3);
    pen.Detail("M -7 7 L 13 7 Q 14 -12 3 -12 Q -8 -12 -7 7 Z", kRaven);
}

void mark::Scar(Pen& pen, const Palette&) {
    pen.Line("M 22 8 L 15 -20", 2.6f, kWine);
    Rungs(pen, "M 20.5 2 L 16.5 -14", 3, 3.4f, kWine);
}

void mark::WarPaint(Pen& pen, const Palette& c) {
    pen.Line("M 4 -13 L 24 -9 M 10 -19 L 24 -16 M -38 -11 L -29 -13 M -12 14 L -11 27", 4, c.trim);
}

// Covers the mouth and the lower part of the nose, so it must follow them; it hangs to y -52,
// below the chin.
void mark::Kerchief(Pen& pen, const Palette& c) {
    pen.Shape("M -43 -12 Q -16 -4 38 -12 Q 30 -36 -16 -52 Q -40 -36 -43 -12 Z", c.trim, [&] {
        pen.Line("M -30 -22 Q -8 -28 18 -20 M -24 -34 Q -10 -38 6 -32", 1.8f, c.trim.Darker(0.4f));
    });
}

void mark::Domino(Pen& pen, const Palette&) {
    pen.Detail("M -42 10 Q -12 8 39 12 L 39 3 Q 8 -20 -12 -6 Q -32 -18 -42 -4 Z", kRaven);
    // The mask has just covered the eyes beneath it, so a smaller pair is painted on top.
    OpenEyes(pen, 5.6f);
}

}  // namespace emberlore::figure_art
