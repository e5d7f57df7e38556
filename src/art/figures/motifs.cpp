/*
 * Builds small ornaments out of pen marks, for other drawings to place. Those that follow a line
 * get evenly shared places and normals from Stations, while eyes, badges and flames are drawn at a
 * fixed size and scaled through Pen::At. Within each one, later marks cover earlier ones.
 */
#include "art/figures/motifs.h"

namespace emberlore::figure_art {

using engine::Path;

void Horn(Pen& pen, const Outline& line, float width, Color color) {
    pen.Shape(Tube(line, width, 1), color);
}

void Teeth(Pen& pen, const Outline& line, int count, float length, Color color) {
    // Neighbouring teeth share a root, so six teeth need seven stations.
    const auto roots = Stations(line, count + 1);
    for (size_t i = 1; i < roots.size(); ++i) {
        const Station &from = roots[i - 1], &to = roots[i];
        // The middle between two roots, pushed out along the mean of their normals: roots {0, 0}
        // and {9, 0} with a length of -8 give a tip at {4.5, -8}.
        const Vec2 tip = (from.point + to.point + (from.normal + to.normal) * length) / 2;
        pen.Detail(Path::Polygon({from.point, tip, to.point}), color);
    }
}

void Rungs(Pen& pen, const Outline& line, int count, float reach, Color color) {
    for (const Station& s : Stations(line, count)) {
        pen.Line(Path::Line(s.point - s.normal * reach, s.point + s.normal * reach), 1.8f, color);
    }
}

void Studs(Pen& pen, const Outline& line, int count, float radius, Color color) {
    for (const Station& s : Stations(line, count)) pen.Flat(Path::Circle(s.point, radius), color);
}

void RoundEye(Pen& pen, Vec2 at, float radius, Color white) {
    // Drawn for a radius of 8, so a radius of 12 scales by 1.5. Ink lines keep their width
    // whatever the scale.
    pen.At(at, radius / 8, [&] {
        pen.Detail(Oval(0, 0, 7.5f, 8.8f), white);
        pen.Flat(Oval(-2, -0.4f, 4.6f, 6), kInk);
        pen.Flat(Disc(-3.6f, 2.2f, 1.8f), kSnow);
    });
}

void SlitEye(Pen& pen, Vec2 at, float radius, Color iris) {
    pen.At(at, radius / 8, [&] {
        pen.Detail("M -9 0 L 9 7 Q 10 -7 0 -7 Q -7 -7 -9 0 Z", iris);
        pen.Flat(Oval(-1, -1.5f, 2.2f, 4.6f), kInk);
        // The lid goes last, over the upper edge of the iris.
        pen.Line("M -11 -0.5 L 11 8", 3.6f);
    });
}

void Spark(Pen& pen, Vec2 at, float radius, Color color) {
    pen.Glow(at, radius * 2.8f, color);
    pen.Flat(Path::Circle(at, radius), color);
    pen.Flat(Path::Circle(at, radius / 2), kSnow);
}

void SkullBadge(Pen& pen, Vec2 at, float scale) {
    pen.At(at, scale, [&] {
        pen.Detail("M -5 -10 L -5 -6 C -15 -3 -11 10 0 10 C 11 10 15 -3 5 -6 L 5 -10 Z", kBone);
        Studs(pen, "M -4.5 0.5 L 4 0.5", 2, 3, kInk);
        Studs(pen, "M -1.6 -8 L 1.6 -8", 2, 0.9f, kInk);
    });
}

void Plume(Pen& pen, Vec2 root, Vec2 tip, float width, Color color) {
    const Vec2 along = tip - root;
    // At right angles to the plume and as long as its width. A quadratic curve bulges half as far
    // as its control point, so a width of 20 gives 10 on each side. Root and tip must differ, or
    // this divides by zero.
    const Vec2 side = Vec2{-along.y, along.x} * (width / along.Length());
    const Vec2 widest = root + along * 0.6f;
    pen.Shape(Path().MoveTo(root).QuadTo(widest + side, tip).QuadTo(widest - side, root).Close(), color);
    pen.Line(Path::Line(root, root + along * 0.7f), 1.4f, color.Darker(0.35f));
}

void Flame(Pen& pen, Vec2 at, float scale, Color color) {
    const Outline tongue = "M 0 0 C -15 0 -13 14 -7 21 L -5 15 Q -2 26 5 31 Q 3 22 9 15 C 14 7 10 0 0 0 Z";
    pen.At(at, scale, [&] {
        pen.Glow({0, 12}, 26, color);
        pen.Flat(tongue, color);
        pen.Line(tongue, 2, color.Darker(0.45f));
        // The same tongue at half size forms the bright core, raised a little to stay within the
        // flame.
        pen.At({0, 2}, 0.5f, [&] { pen.Flat(tongue, kSnow); });
    });
}

void BatWing(Pen& pen, Color arm, Color membrane) {
    pen.Shape("M 0 0 L 32 66 Q 78 72 104 34 Q 84 38 84 6 Q 64 14 56 -16 Q 34 -2 8 -22 Z", membrane,
              [&] { pen.Line("M 32 66 Q 68 46 84 6 M 32 66 Q 52 30 56 -16", 3.4f, arm.Darker(0.2f)); });
    Horn(pen, "M 33 66 Q 30 78 22 82", 8);
    Horn(pen, "M 31 64 Q 76 74 104 34", 10, arm);
    // Goes last to cover the roots of the claw and the upper finger.
    pen.Shape(Tube("M 0 0 Q 22 26 31 64", 14, 10), arm);
}

void FeatherWing(Pen& pen, Color feathers, Color tips) {
    for (const Vec2 tip : {Vec2{44, -30}, {68, -16}, {88, 6}, {100, 34}, {102, 66}}) {
        // Higher feathers also start higher: the tip at y -30 has its root at {8, 6}, the one at y
        // 66 at about {27, 44}. The shape drawn afterwards hides these roots.
        Plume(pen, {14 + tip.y / 5, 18 + tip.y / 2.5f}, tip, 20, tips);
    }
    pen.Shape("M -4 0 Q 4 60 58 62 L 50 50 L 64 40 L 48 33 L 57 16 L 40 16 L 42 -3 L 26 4 L 18 -14 Z",
              feathers);
}

}  // namespace emberlore::figure_art
