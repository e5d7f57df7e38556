/*
 * Records drawing calls as a list of marks and replays them later, straight onto a painter or
 * through a picture. Each call maps its outline through the current frame at once, so stored marks
 * are in sketch space and later frame changes don't affect them. At swaps the frame while its
 * callback runs, and Shape swaps the list of marks in the same way to collect its pattern. Replay
 * keeps the order of recording and clips nested marks to the mark that holds them.
 */
#include "art/figures/pen.h"

#include <limits>

namespace emberlore::figure_art {
namespace {

using engine::Affine;
using engine::Brush;
using engine::Path;

// A human is then about as many pixels tall as he stands in a fight at 1080p.
constexpr float kPixelsPerSketch = 2.7f;
constexpr float kOutlineWidth = 3.2f;
constexpr float kDetailOutlineWidth = 2.0f;
constexpr Color kShade = Color::Hex(0x35152E, 0.24f);
// Clear pixels round a picture, in sketch space; filtering must find nothing at its edge.
constexpr float kMargin = 2.0f;

// Starts inside out, so the first point added sets both corners. With nothing added it stays that
// way and has no meaningful size.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    void Add(Vec2 point, float reach) {
        low = {std::min(low.x, point.x - reach), std::min(low.y, point.y - reach)};
        high = {std::max(high.x, point.x + reach), std::max(high.y, point.y + reach)};
    }
    // A curve stays within its control points.
    void Add(const Path& path, float reach = 0) {
        for (const auto& segment : path.segments()) {
            // Closing leads back to a point that is already counted.
            if (segment.kind != Path::Segment::Kind::Close) Add(segment.end, reach);
            if (segment.kind != Path::Segment::Kind::Cubic) continue;
            Add(segment.control1, reach);
            Add(segment.control2, reach);
        }
    }
    Vec2 Size() const { return high - low; }

    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
};

// The moves used here are affine, so moving the control points moves the whole curve exactly.
template <class Move>
Path Mapped(const Path& source, Move move) {
    Path path;
    for (const auto& [kind, a, b, end] : source.segments()) {
        switch (kind) {
            case Path::Segment::Kind::Move: path.MoveTo(move(end)); break;
            case Path::Segment::Kind::Line: path.LineTo(move(end)); break;
            case Path::Segment::Kind::Cubic: path.CubicTo(move(a), move(b), move(end)); break;
            case Path::Segment::Kind::Close: path.Close(); break;
        }
    }
    return path;
}

// Twice the area within the control points; positive when the path runs anticlockwise.
float SignedArea(const Path& path) {
    // Measured from the start, the closing edge contributes nothing and can be left out. A square
    // of side 10 run anticlockwise sums to 200.
    const Vec2 start = path.segments().front().end;
    Vec2 last;
    float area = 0;
    for (const auto& [kind, a, b, end] : path.segments()) {
        const auto sweepTo = [&](Vec2 point) {
            const Vec2 next = point - start;
            area += last.x * next.y - last.y * next.x;
            last = next;
        };
        if (kind == Path::Segment::Kind::Cubic) {
            sweepTo(a);
            sweepTo(b);
        }
        if (kind != Path::Segment::Kind::Close) sweepTo(end);
    }
    return area;
}

// Everything but a copy of the form moved towards the light: clipped to the form, a crescent of shade.
Path ShadeOf(const Path& form, const Bounds& bounds) {
    const float area = SignedArea(form);
    // Area over diagonal tells slender forms from stout ones. A 40 by 30 rectangle gives 1200 / 50
    // = 24 and a depth of 5.28; one of 80 by 60 gives 10.56, capped at 8.
    const float thickness = std::abs(area) / 2 / bounds.Size().Length();
    const float depth = std::clamp(thickness * 0.22f, 1.5f, 8.0f);
    const Vec2 low = bounds.low;
    const Vec2 high = bounds.high;
    std::array<Vec2, 4> corners = {low, {high.x, low.y}, high, {low.x, high.y}};
    // The rectangle must run against the form, so that their windings cancel and the moved copy
    // becomes a hole. The form's direction varies, for example when a frame mirrors it, hence the
    // test.
    if (area > 0) std::ranges::reverse(corners);
    return Path::Polygon(corners).Append(Mapped(form, [&](Vec2 p) {
        return p + Vec2{-depth, depth * 0.8f};
    }));
}

}  // namespace

void Pen::Shape(const Outline& outline, Color color, const Drawing& pattern) {
    const Path path = Placed(outline);
    Bounds bounds;
    bounds.Add(path);

    std::vector<Mark> inside;
    if (pattern) {
        // The pattern draws through this same pen, so its marks go into an empty list, and the
        // second swap puts the real one back. Shapes within patterns nest the same way.
        std::swap(inside, marks_);
        pattern();
        std::swap(inside, marks_);
    }
    // Added after the pattern, to darken it along with the form.
    inside.push_back({ShadeOf(path, bounds), kShade});

    const Vec2 topLeft{bounds.low.x, bounds.high.y};
    // The gradient reaches the plain colour at the centre of the bounds.
    const Brush lit = Brush::Linear(topLeft, (bounds.low + bounds.high) / 2,
                                    Color::Mix(color, palette::kCream, 0.3f), color);
    marks_.push_back({path, lit, 0, std::move(inside)});
    // Outside the clip and on top, the outline covers 1.6 on each side of the edge. A trim 10 wide
    // along that edge keeps 5 inside, of which 3.4 stays visible.
    marks_.push_back({path, kInk, kOutlineWidth});
}

void Pen::Member(Vec2 from, Vec2 to, float fromWidth, float toWidth, Color color, bool seamless) {
    const Outline form = Limb(from, to, fromWidth, toWidth);
    const Vec2 left = Stations(Path::Line(from, to), 2).front().normal;
    // Picks the side that faces down or right. For a limb running to the right, left is {0, 1}, so
    // this gives {0, -1}.
    const Vec2 away = left.x > left.y ? left : -left;  // from the light
    // A band 0.7 widths wide, moved by 0.6, begins 0.25 widths from the middle, so it shades the
    // outer quarter of the limb.
    const Outline shade =
        Limb(from + away * fromWidth * 0.6f, to + away * toWidth * 0.6f, fromWidth * 0.7f, toWidth * 0.7f);
    marks_.push_back({Placed(form), color, 0, {{Placed(shade), kShade}}});

    const float angle = std::atan2(left.y, left.x) / engine::Radians(1);
    // Runs down one side, round the far end and back up the other, leaving no ink across the
    // start, where the limb joins what it grows from.
    Path open;
    open.MoveTo(from + left * fromWidth / 2)
        .Arc(to, Vec2{toWidth, toWidth} / 2, angle, angle - 180)
        .LineTo(from - left * fromWidth / 2);
    Line(seamless ? open : form.path, kOutlineWidth);
}

void Pen::Detail(const Outline& outline, Color color) {
    Flat(outline, color);
    Line(outline, kDetailOutlineWidth);
}

void Pen::Flat(const Outline& outline, Color color) {
    marks_.push_back({Placed(outline), color});
}

void Pen::Line(const Outline& line, float width, Color color) {
    // The frame moves the points but not the width, so scaled drawings keep lines of the same
    // weight.
    marks_.push_back({Placed(line), color, width});
}

void Pen::Rod(const Outline& line, float width, Color color) {
    // The ink goes first and is 5.12 wider, which leaves a rim of 2.56 on each side.
    Line(line, width + 1.6f * kOutlineWidth);
    Line(line, width, color);
}

void Pen::Glow(Vec2 centre, float radius, Color color) {
    const Vec2 placed = frame_.Apply(centre);
    // Uses the horizontal scale alone, so a glow stays round even in a stretched frame.
    const float reach = radius * frame_.xAxis.Length();
    marks_.push_back({Path::Circle(placed, reach),
                      Brush::Radial(placed, reach, color.WithAlpha(0.8f), color.WithAlpha(0))});
}

void Pen::At(Vec2 origin, Vec2 scale, float degrees, const Drawing& draw) {
    const Affine outer = frame_;
    // Points are scaled first, then turned, then moved to the origin, and last mapped by the outer
    // frame, so nested calls add up.
    frame_ = outer * Affine::Translation(origin) * Affine::Rotation(degrees) * Affine::Scale(scale);
    draw();
    frame_ = outer;
}

Path Pen::Placed(const Outline& outline) const {
    return Mapped(outline.path, [this](Vec2 point) { return frame_.Apply(point); });
}

void Pen::Paint(engine::Painter& painter, const std::vector<Mark>& marks) {
    for (const Mark& mark : marks) {
        // A width of zero marks a fill.
        if (mark.lineWidth > 0) {
            painter.Stroke(mark.path, mark.brush, mark.lineWidth);
        } else {
            painter.Fill(mark.path, mark.brush);
        }
        // Follows the mark's own fill, so that the nested marks lie on top of it.
        if (!mark.inside.empty()) painter.Clipped(mark.path, [&] { Paint(painter, mark.inside); });
    }
}

engine::Rect Pen::Extent(bool withGlows) const {
    if (IsBlank()) return {};
    Bounds bounds;
    for (const Mark& mark : marks_) {
        // Glow is what records radial brushes here. Nested marks need no check, as they are
        // clipped to their parent.
        if (withGlows || mark.brush.kind != Brush::Kind::Radial) bounds.Add(mark.path, mark.lineWidth / 2);
    }
    return engine::Rect::Between(bounds.low, bounds.high);
}

void Pen::PaintOn(engine::Painter& painter) const {
    const auto paint = [&] { Paint(painter, marks_); };
    opacity < 1 ? painter.Translucent(opacity, paint) : paint();
}

engine::Picture Pen::ToPicture(Vec2 pivot) const {
    Bounds bounds;
    for (const Mark& mark : marks_) bounds.Add(mark.path, mark.lineWidth / 2 + kMargin);
    const Vec2 pixels{std::ceil(bounds.Size().x * kPixelsPerSketch),
                      std::ceil(bounds.Size().y * kPixelsPerSketch)};
    const Vec2 pivotPixel = (pivot - bounds.low) * kPixelsPerSketch;
    // Pictures count y downwards from the top, hence the negative scale below. With low at {-50,
    // -40} and a size of 100 by 100, the picture is 270 by 270 and the origin falls on {135, 162},
    // which puts low at the bottom left, {0, 270}.
    const Vec2 origin{-bounds.low.x * kPixelsPerSketch, pixels.y + bounds.low.y * kPixelsPerSketch};
    // The pivot is a fraction from the lower left: {0, 0} in that example gives {0.5, 0.4}. The
    // callback holds copies of the marks and the opacity, so the picture doesn't depend on the pen
    // afterwards.
    return {
        .width = static_cast<int>(pixels.x),
        .height = static_cast<int>(pixels.y),
        .pivot = {pivotPixel.x / pixels.x, pivotPixel.y / pixels.y},
        .pixelsPerUnit = kPixelsPerSketch * kSketchPerUnit,
        .draw =
            [marks = marks_, origin, alpha = opacity](engine::Painter& painter) {
                const auto paint = [&] { Paint(painter, marks); };
                painter.At(origin, {kPixelsPerSketch, -kPixelsPerSketch}, 0,
                           [&] { alpha < 1 ? painter.Translucent(alpha, paint) : paint(); });
            },
    };
}

}  // namespace emberlore::figure_art
