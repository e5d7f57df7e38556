/*
 * Draws hair, beards, hats and helmets as layers of marks on a pen, with the head's centre at the
 * origin, y upwards and the face towards negative x. The functions keep no state: each one takes
 * its colours from the palette it is given or from fixed ones. The order of calls is the order of
 * depth, because later marks cover earlier ones, so the roots of feathers, horns and teeth go down
 * before the piece that hides them. Marks made in the callback of a Shape are cut off at that
 * shape's edge, so trims and patterns may run along or past it.
 */
#include "art/figures/heads.h"
#include "art/figures/motifs.h"

namespace emberlore::figure_art {
namespace {

// The curve peaks halfway along, at y = (14 + 3 * 58 + 3 * 58 + 8) / 8 = 46.25, which clears the
// top of a head 78 tall by about 7.
constexpr const char* kDome = "M -44 14 C -44 58 44 58 44 8 Q 0 20 -44 14 Z";

// Called from within the pattern of a hair shape, so strokes that run past the hair are clipped.
void Strands(Pen& pen, const Palette& c, const Outline& lines) {
    pen.Line(lines, 1.8f, c.hair.Darker(0.3f));
}

// Both tails start at one point, and the disc comes last to hide where they meet. Callers draw the
// knot after the band, over its right end.
void Knot(Pen& pen, Color color) {
    Plume(pen, {40, 14}, {70, 16}, 12, color);
    Plume(pen, {40, 14}, {64, -10}, 12, color);
    pen.Detail(Disc(42, 13, 5), color);
}

// Sits at the upper left, the side from which shapes are lit. It isn't clipped, so a helmet that
// differs from the usual dome has to shift it.
void Gleam(Pen& pen) {
    pen.Line("M -31 27 Q -25 38 -12 41", 4, kShine);
}

// The studs follow nearly the same curve as the band; change both together or they wander off it.
void BrowBand(Pen& pen, Color color) {
    pen.Shape(Tube("M -41 16 Q 0 22 41 12", 10, 10), color);
    Studs(pen, "M -32 17 Q 0 22 32 14", 5, 1.7f, kInk);
}

// Draws a pair: the far one mirrored and foreshortened, and only so far in as the head leaves it in sight.
void OnBothSides(Pen& pen, Vec2 root, const Pen::Drawing& draw) {
    // A root of {32, 28} puts the far copy at {-34, 30}; a tip at {22, 38} from the root then
    // lands at about {-53, 66}, against {54, 66} on the near side. The far one goes first so that
    // the near one overlaps it.
    pen.At({-root.x - 2, root.y + 2}, {-0.85f, 0.95f}, 0, draw);
    pen.At(root, draw);
}

void ThreeCorners(Pen& pen, const Palette& c, Color felt) {
    pen.Shape("M -32 26 C -30 62 34 62 36 22 Z", felt);
    // The trim repeats the upper edge of the brim. Of its width of 10, the clip keeps the inner 5,
    // and the lower edge stays plain.
    pen.Shape("M -58 30 Q -40 52 -16 30 Q 20 56 62 28 Q 44 8 -16 12 Q -46 12 -58 30 Z", felt,
              [&] { pen.Line("M -58 30 Q -40 52 -16 30 Q 20 56 62 28", 10, c.trim); });
}

}  // namespace

void hair::Long(Pen& pen, const Palette& c) {
    pen.Shape("M -40 20 Q -54 -14 -44 -48 L -32 -38 L 22 -40 L 34 -58 L 42 -46 L 56 -52 Q 58 20 30 34 Z",
              c.hair);
}

void hair::Ponytail(Pen& pen, const Palette& c) {
    pen.Shape("M 28 30 C 64 62 80 16 66 -12 Q 64 -26 72 -38 C 40 -30 50 4 38 16 Z", c.hair,
              [&] { Strands(pen, c, "M 46 30 Q 64 24 58 -14"); });
}

// The tufts grow from an oval of 44 by 40, about half the head's size each way, so they stand out
// all round it. The centre lies 5 to the right, which shows more hair behind the head than before
// the face.
void hair::Mane(Pen& pen, const Palette& c) {
    pen.Shape(Shag({5, 4}, {58, 54}, 13, 14), c.hair);
}

void hair::Tousled(Pen& pen, const Palette& c) {
    // Adjacent literals join with nothing between them, so the space that ends each piece matters:
    // without it, 36 and 48 would become 3648 and the outline would be rejected.
    pen.Shape(
        "M -42 6 Q -50 18 -44 28 L -54 32 Q -44 44 -30 43 L -34 54 Q -16 54 -6 47 L 2 58 Q 16 54 20 45 L 36 "
        "48 "
        "L 36 37 Q 52 24 46 10 L 52 2 L 42 1 L 32 4 L 28 -8 Q 20 6 22 20 Q 12 16 4 18 L 6 26 Q -8 16 -22 16 "
        "L -18 25 Q -34 20 -42 6 Z",
        c.hair, [&] { pen.Line("M -32 34 Q -20 42 -8 39 M 2 40 L 12 40", 3.4f, c.hair.Lighter(0.28f)); });
}

void hair::Fringe(Pen& pen, const Palette& c) {
    pen.Shape("M -44 0 C -54 56 52 58 45 0 L 30 -14 Q 30 16 -12 27 Q -32 20 -44 0 Z", c.hair,
              [&] { Strands(pen, c, "M -12 27 L -10 42 M 4 34 Q 28 28 36 8"); });
}

void hair::Mohawk(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -22 26 L -34 54 L -16 48 L -12 68 L 2 52 L 16 68 L 20 48 L 40 54 L 34 36 L 50 32 L 36 22 Q 6 42 "
        "-8 24 Z",
        c.hair);
}

void hair::Topknot(Pen& pen, const Palette& c) {
    pen.Shape("M 0 34 C -14 66 34 74 46 40 Q 26 54 14 32 Z", c.hair);
    pen.Rod("M 0 38 L 14 36", 5, kBone);
}

void hair::Slick(Pen& pen, const Palette& c) {
    pen.Shape("M -42 12 C -44 52 20 50 52 40 L 42 30 L 52 20 L 40 6 L 28 6 Q 22 38 -12 14 Q -30 36 -42 12 Z",
              c.hair, [&] { pen.Line("M -16 32 Q -2 42 22 39", 3, kShine); });
}

// The loose strand starts at y 42, below the bowl's top edge at about 46, so the bowl, drawn
// second, hides its root.
void hair::Bowl(Pen& pen, const Palette& c) {
    pen.Rod("M 2 42 Q 0 58 14 58", 3, c.hair);
    pen.Shape("M -46 13 C -46 58 48 58 47 5 L 20 15 L 16 21 L 12 15 L -20 15 L -23 21 L -27 14 Z", c.hair);
}

void hair::Wisps(Pen& pen, const Palette& c) {
    pen.Line("M -12 36 Q -18 50 -28 48 M -4 37 Q -4 54 -12 58 M 4 36 Q 10 50 20 50", 2.6f,
             c.hair.Darker(0.3f));
}

void hair::Crest(Pen& pen, const Palette& c) {
    // Spelling out the type of the first tip lets the compiler deduce it for the others. The
    // plumes share a root at {8, 20}, just inside the lower edge of the fringe that is drawn over
    // them.
    for (const Vec2 tip : {Vec2{70, 10}, {66, 42}, {42, 66}, {10, 72}}) Plume(pen, {8, 20}, tip, 20, c.trim);
    Fringe(pen, c);
}

void hair::Stubble(Pen& pen, const Palette& c) {
    // Flat, because a Shape would add an ink outline; the low alpha lets the skin show through.
    pen.Flat("M -38 -18 Q -12 -14 30 -14 Q 26 -34 -4 -39 Q -30 -37 -38 -18 Z", c.hair.WithAlpha(0.28f));
}

void hair::Moustache(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -14 -16 Q -2 -12 4 -19 Q 10 -22 14 -16 Q 10 -32 -14 -22 Q -36 -32 -41 -16 Q -36 -22 -31 -19 Q -24 "
        "-12 -14 -16 Z",
        c.hair);
}

void hair::Beard(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -42 -10 Q -30 -22 -14 -17 Q 14 -22 29 -4 Q 42 -30 20 -44 L 16 -41 L 4 -54 L -2 -49 L -14 -58 L "
        "-22 -48 L -32 -50 Q -50 -32 -42 -10 Z",
        c.hair, [&] { Strands(pen, c, "M -26 -32 L -24 -42 M 4 -32 L 1 -43 M 20 -22 L 17 -34"); });
    // The beard covers this part of the face, so it needs a mouth of its own, drawn after it.
    pen.Detail("M -20 -25 Q -12 -23 -3 -25 Q -11 -33 -20 -25 Z", kMaw);
}

// The tie lies where the beard narrows towards its tip, and the moustache goes last to cover the
// beard's upper edge.
void hair::LongBeard(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -42 -10 Q -14 -26 29 -6 C 42 -44 8 -62 -4 -74 L -14 -92 L -22 -74 C -36 -62 -52 -40 -42 -10 Z",
        c.hair,
        [&] { Strands(pen, c, "M -28 -34 Q -28 -50 -20 -62 M -10 -36 L -12 -64 M 12 -32 Q 8 -50 -2 -60"); });
    pen.Rod("M -20 -72 L -6 -72", 4, kGold);
    Moustache(pen, c);
}

void hat::Headband(Pen& pen, const Palette& c) {
    pen.Shape(Tube("M -39 20 Q 0 28 39 14", 9, 10), c.trim);
    Knot(pen, c.trim);
}

void hat::Bandana(Pen& pen, const Palette& c) {
    pen.Shape("M -43 14 C -40 52 42 54 43 4 Q 4 22 -43 14 Z", c.trim, [&] {
        // The upper row has three dots against four below, which sets them roughly over the gaps.
        // Being in the pattern, they end at the cloth's edge.
        Studs(pen, "M -28 24 Q 4 28 32 18", 4, 2.6f, kLinen);
        Studs(pen, "M -14 35 L 18 33", 3, 2.6f, kLinen);
    });
    Knot(pen, c.trim);
}

// The outline goes round the outside of the hood and returns along the opening for the face, which
// stays uncovered.
void hat::Hood(Pen& pen, const Palette& c) {
    pen.Shape(
        "M -30 -42 C -62 -20 -54 34 -22 46 Q 14 56 62 42 Q 52 34 52 16 C 56 -14 44 -42 2 -48 "
        "C 40 -22 28 18 -18 24 C -42 14 -46 -18 -30 -42 Z",
        c.cloth, [&] {
            // Repeats the last two curves of the outline, so a change to the opening must be made
            // in both places.
            pen.Line("M 2 -48 C 40 -22 28 18 -18 24 C -42 14 -46 -18 -30 -42", 10, c.cloth.Lighter(0.2f));
            pen.Line("M 26 38 Q 42 24 42 0", 1.8f, c.cloth.Darker(0.4f));
        });
}

void hat::Cap(Pen& pen, const Palette& c) {
    pen.Shape("M -40 20 C -44 58 30 62 50 34 Q 54 20 40 12 Z", c.trim);
    pen.Shape(Tube("M -40 19 Q 0 26 40 13", 11, 11), c.trim.Darker(0.15f));
}

// The brim goes last: it covers the root of the feather at {14, 24} as well as the lower edge of
// the crown.
void hat::Feathered(Pen& pen, const Palette& c) {
    pen.Shape("M -38 22 Q -10 58 24 56 Q 42 40 42 12 Z", c.cloth);
    Plume(pen, {14, 24}, {66, 70}, 17, c.trim);
    pen.Shape("M -62 14 Q -10 24 46 36 Q 52 16 44 6 Q 0 18 -62 14 Z", c.cloth.Darker(0.15f));
}

void hat::Tricorn(Pen& pen, const Palette& c) {
    ThreeCorners(pen, c, kRaven);
}

void hat::Captain(Pen& pen, const Palette& c) {
    Plume(pen, {20, 44}, {66, 76}, 20, kSnow);
    const Outline top = "M -66 16 Q -44 28 -36 50 Q -6 76 28 50 Q 40 26 68 12";
    // Extends and closes a copy. The original stays open, so the trim follows the top edge and
    // doesn't run along the bottom.
    pen.Shape(engine::Path(top.path).QuadTo({0, 16}, {-66, 16}).Close(), kRaven,
              [&] { pen.Line(top, 11, c.trim); });
    SkullBadge(pen, {-6, 37}, 1.25f);
}

void hat::Pointed(Pen& pen, const Palette& c) {
    pen.Shape("B -68 14 -34 30 30 30 68 6 30 12 -24 14", c.cloth.Darker(0.12f));
    // The hat band starts and ends beyond the crown, and the clip trims it flush with the sides.
    // The crown itself covers the middle of the brim.
    pen.Shape("M -32 24 Q -20 62 4 84 Q 32 92 52 66 Q 34 72 24 64 Q 28 40 36 20 Q 0 16 -32 24 Z", c.cloth,
              [&] { pen.Line("M -34 30 Q 0 22 38 26", 11, c.trim); });
    pen.Line(Box(-15, 21, 13, 12), 3, kGold);
}

void hat::Souwester(Pen& pen, const Palette& c) {
    pen.Shape("M -34 24 C -32 60 36 60 38 14 Z", c.cloth);
    pen.Shape("M -56 16 Q -10 44 38 22 Q 58 6 62 -14 Q 10 26 -56 16 Z", c.cloth);
}

// The two tines go first, so the main beam overlaps the places where they branch off.
void hat::Antlers(Pen& pen, const Palette&) {
    OnBothSides(pen, {20, 32}, [&] {
        Horn(pen, "M 10 16 Q 0 28 2 42", 8);
        Horn(pen, "M 22 26 Q 38 24 46 32", 8);
        Horn(pen, "M 0 0 Q 30 24 26 54", 11);
    });
}

void hat::Crown(Pen& pen, const Palette& c) {
    pen.Shape("M -30 28 L -38 58 L -20 45 L -6 66 L 10 45 L 32 56 L 28 26 Q 0 32 -30 28 Z", kGold);
    pen.Detail(Oval(-5, 41, 4.4f, 6), c.glow);
}

void hat::Pelt(Pen& pen, const Palette& c) {
    OnBothSides(pen, {26, 46}, [&] {
        pen.Shape(Disc(0, 2, 12), c.cloth);
        pen.Flat(Disc(0, 3, 5), c.cloth.Darker(0.4f));
    });
    // The line runs left to right, so its left is up and the negative length makes the teeth hang
    // down. Six teeth over 54 are 9 wide each. The pelt, drawn next, covers their roots and those
    // of the ears.
    Teeth(pen, "M -42 19 L 12 19", 6, -8);
    pen.Shape("M -46 18 C -46 62 50 64 52 8 L 56 -34 L 44 -28 L 34 -42 L 28 -6 Q 26 18 10 19 Z", c.cloth);
    pen.Shape(Oval(-24, 27, 20, 10), c.cloth.Lighter(0.3f));
    pen.Flat(Oval(-31, 32, 7, 4.6f), kInk);
    pen.Line("M -28 44 L -22 41 M -2 39 L 7 42", 4);
}

void hat::Goggles(Pen& pen, const Palette& c) {
    pen.Rod("M -42 24 Q 0 32 44 18", 5, c.leather);
    // With centres 24 apart and a radius of 12, the rims just touch. They come after the strap to
    // lie over it.
    for (const float x : {-26.0f, -2.0f}) {
        pen.Shape(Disc(x, 28, 12), kRust);
        pen.Detail(Disc(x, 28, 7), kFrost);
    }
}

void hat::SkullCap(Pen& pen, const Palette&) {
    // Drawn before the bone, whose lower edge then hides the roots of the teeth.
    Teeth(pen, "M -42 18 L 14 18", 6, -7);
    pen.Shape("M -48 17 C -46 56 42 56 43 10 L 14 18 Z", kBone);
    pen.Flat("M -34 34 L -22 27 L -33 25 Z M -10 27 L 8 37 L 6 26 Z", kHollow);
}

void hat::Horns(Pen& pen, const Palette&) {
    OnBothSides(pen, {32, 28}, [&] { Horn(pen, "M 0 0 Q 30 2 22 38", 17); });
}

void hat::GreatHorns(Pen& pen, const Palette& c) {
    OnBothSides(pen, {26, 28}, [&] {
        const Outline line = "M 0 0 C 44 4 42 36 16 56";
        // The rungs reach 11 to each side, half the horn's width at its root. Further up the horn
        // is narrower, and the clip shortens them to fit.
        pen.Shape(Tube(line, 22, 1), c.legs, [&] { Rungs(pen, line, 8, 11, c.legs.Lighter(0.25f)); });
    });
}

// The disc comes after the feathers to cover their common root.
void hat::Wings(Pen& pen, const Palette&) {
    OnBothSides(pen, {36, 20}, [&] {
        for (const Vec2 tip : {Vec2{34, 12}, {34, 34}, {18, 52}}) Plume(pen, {}, tip, 14, kSnow);
        pen.Detail(Disc(0, 1, 5), kGold);
    });
}

void hat::Crest(Pen& pen, const Palette& c) {
    pen.Shape("M -6 40 C -20 78 44 86 62 46 L 70 30 L 60 32 L 64 10 L 52 20 Q 40 48 8 40 Z", c.cloth,
              [&] { pen.Line("M 2 50 Q 24 72 52 42 M 12 48 Q 32 56 46 38", 1.8f, c.cloth.Darker(0.35f)); });
}

void hat::Halo(Pen& pen, const Palette& c) {
    pen.Glow({2, 10}, 78, c.glow);
    // The curve passes over the head from left to right, so its left side faces outwards and a
    // positive length gives rays that point away. The rod along the same curve then covers their
    // bases.
    Teeth(pen, "M -52 0 C -56 76 60 76 56 0", 9, 16, c.glow);
    pen.Rod("M -52 0 C -56 76 60 76 56 0", 3, kGold);
}

void hat::Nasal(Pen& pen, const Palette& c) {
    pen.Shape(kDome, c.metal,
              [&] { pen.Detail(Tube("M -13 14 Q -12 38 0 50", 9, 7), c.metal.Darker(0.2f)); });
    Gleam(pen);
    // The top of the nose guard, at y 16, disappears under the brow band, which spans about y 13
    // to 23 there. The band must therefore stay last.
    pen.Shape("M -17 16 L -16 -4 L -12 -8 L -8 -4 L -7 16 Z", c.metal);
    BrowBand(pen, c.metal.Darker(0.15f));
}

void hat::Kettle(Pen& pen, const Palette& c) {
    pen.Shape("M -36 22 C -36 62 38 62 38 18 Z", c.metal);
    // Unshifted, the gleam would begin at y 27, under the brim, whose upper edge is at about y 28
    // there.
    pen.At({4, 4}, [&] { Gleam(pen); });
    pen.Shape("M -60 12 L -36 28 Q 0 30 38 24 L 60 4 Q 0 20 -60 12 Z", c.metal);
}

void hat::OpenHelm(Pen& pen, const Palette& c) {
    // The trim repeats the front edge of the cheek guard, so both must change together.
    pen.Shape("M -45 14 C -46 58 48 60 47 4 L 50 -30 Q 30 -40 14 -32 Q 24 -10 20 16 Z", c.metal,
              [&] { pen.Line("M 50 -30 Q 30 -40 14 -32 Q 24 -10 20 16", 9, c.trim); });
    pen.Shape("M -50 15 L -48 38 Q -4 44 32 16 Q -10 22 -50 15 Z", c.metal.Lighter(0.15f),
              [&] { pen.Line("M -50 15 Q -10 22 32 16", 9, c.trim); });
    // Rungs stand across their line, so a level line gives upright slits, here from y 26.6 to
    // 33.4.
    Rungs(pen, "M -37 30 L -7 30", 4, 3.4f);
    pen.Detail(Disc(31, 15, 5.5f), c.trim);
}

void hat::GreatHelm(Pen& pen, const Palette& c) {
    // The arms of the cross are longer than the helm is wide or tall. Clipping ends them at its
    // edge, with no ink across their ends.
    pen.Shape("M -42 -34 Q -48 0 -40 32 Q 0 50 38 32 Q 46 0 42 -32 Q 0 -48 -42 -34 Z", c.metal, [&] {
        pen.Detail(
            "M -48 14 L -20 11 L -20 48 L -8 48 L -8 11 L 26 14 L 26 -7 L -8 -9 L -8 -48 L -20 -48 L -20 -9 "
            "L -48 -7 Z",
            c.trim);
    });
    // The gap between the slits, from x -22 to -6, leaves room for the upright of the cross, which
    // spans -20 to -8.
    pen.Line("M -39 3 L -22 1 M -6 1 L 18 3", 7, kHollow);
    Studs(pen, "M 2 -18 L 20 -17", 3, 1.9f, kInk);
    Studs(pen, "M 2 -27 L 20 -26", 3, 1.9f, kInk);
    pen.Line("M -34 20 L -33 29", 4, kShine);
}

void hat::Visor(Pen& pen, const Palette& c) {
    pen.Shape("M -42 0 C -48 58 48 60 44 0 L 46 -34 Q 0 -48 -32 -34 Z", c.metal,
              [&] { pen.Detail(Tube("M -18 12 Q -16 38 0 48", 9, 8), c.trim); });
    Gleam(pen);
    // The dark slot comes first, then the eyes that shine in it, then the face plate, which covers
    // the slot's lower edge.
    pen.Detail("M -44 13 Q -10 14 26 10 L 24 -6 L -44 -6 Z", kHollow);
    Spark(pen, {-28, 5}, 2.6f, c.glow);
    Spark(pen, {-2, 4}, 3, c.glow);
    pen.Shape("M -56 -6 Q -20 -6 30 6 Q 28 -30 -24 -40 Q -48 -28 -56 -6 Z", c.metal.Lighter(0.12f),
              [&] { pen.Line("M -56 -6 Q -20 -6 30 6", 9, c.trim); });
    Rungs(pen, "M -36 -20 L 0 -18", 5, 5);
    pen.Detail(Disc(30, 5, 6), c.trim);
}

void hat::DreadHelm(Pen& pen, const Palette& c) {
    // The spikes rise from a curve that peaks at y 41, just below the top of the helm, so the helm
    // must follow to hide their bases.
    Teeth(pen, "M -34 26 Q 0 56 34 26", 3, 24, c.trim);
    pen.Shape("M -44 0 C -48 56 48 58 44 0 L 50 -36 L 22 -32 L -2 -50 L -14 -40 L -28 -48 L -44 -26 Z",
              c.metal, [&] { pen.Line("M -42 18 L -14 6 L 26 20 M -14 6 L -8 44", 4, c.trim); });
    Gleam(pen);
    // The eyes have to come after this opening, or it would blot them out.
    pen.Detail("M -41 10 L -14 -2 L 20 11 L 14 -7 L -7 -13 L -9 -36 L -19 -36 L -21 -13 L -38 -7 Z", kHollow);
    Spark(pen, {-29, -2}, 3.2f, c.glow);
    Spark(pen, {3, -2}, 3.8f, c.glow);
}

}  // namespace emberlore::figure_art
