/*
 * Builds outlines as a flat list of move, line, cubic and close segments. Quadratic curves, arcs,
 * blobs and rounded corners are turned into cubics as they are added, so a reader of the list has
 * no other curve to handle. The builder calls append to the list and return the path for chaining.
 * LineTo becomes a move on an empty or just closed path, which is how Polyline and Arc begin a
 * figure without calling MoveTo.
 */
#include "engine/paint/path.h"

namespace engine {

Path Path::Polyline(std::span<const Vec2> points) {
    Path path;
    for (Vec2 point : points) path.LineTo(point);
    return path;
}

Path Path::Blob(std::span<const Vec2> points) {
    Path path;
    if (points.empty()) return path;
    const size_t n = points.size();
    // Catmull-Rom: at each point the outline runs parallel to the line between its two neighbours.
    const auto handle = [&](size_t i) { return (points[(i + 1) % n] - points[(i + n - 1) % n]) / 6.0f; };
    path.MoveTo(points[0]);
    // The indices wrap, so the last curve ends at points[0]. For the square (0,0), (6,0), (6,6),
    // (0,6) the first handle is ((6,0) - (0,6)) / 6 = (1,-1), and the first curve's controls are
    // (1,-1) and (5,-1).
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (i + 1) % n;
        path.CubicTo(points[i] + handle(i), points[next] - handle(next), points[next]);
    }
    return path.Close();
}

Path Path::Rectangle(Rect rect, float cornerRadius) {
    // Held to half the shorter side so that the corners cannot overlap: a 100 by 20 rectangle
    // asked for radius 30 gets 10. With radius 0 each arc shrinks to its corner point, and the
    // lines between arcs draw the sides.
    const float r = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const float left = rect.x + r;
    const float right = rect.x + rect.width - r;
    const float top = rect.y + r;
    const float bottom = rect.y + rect.height - r;
    return Path()
        .Arc({left, top}, {r, r}, 180, 270)
        .Arc({right, top}, {r, r}, 270, 360)
        .Arc({right, bottom}, {r, r}, 0, 90)
        .Arc({left, bottom}, {r, r}, 90, 180)
        .Close();
}

Path& Path::MoveTo(Vec2 point) {
    segments_.push_back({Segment::Kind::Move, {}, {}, point});
    return *this;
}

Path& Path::LineTo(Vec2 point) {
    if (segments_.empty() || segments_.back().kind == Segment::Kind::Close) return MoveTo(point);
    segments_.push_back({Segment::Kind::Line, {}, {}, point});
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 end) {
    const Vec2 start = segments_.empty() ? control : segments_.back().end;
    // A quadratic equals the cubic whose controls lie two thirds of the way from each end to the
    // single control.
    return CubicTo(start + (control - start) * (2.0f / 3.0f), end + (control - end) * (2.0f / 3.0f), end);
}

Path& Path::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
    segments_.push_back({Segment::Kind::Cubic, control1, control2, end});
    return *this;
}

Path& Path::Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    const auto point = [&](float a) { return centre + Vec2{radii.x * std::cos(a), radii.y * std::sin(a)}; };
    const auto tangent = [&](float a) { return Vec2{-radii.x * std::sin(a), radii.y * std::cos(a)}; };
    // One cubic follows a quarter turn closely enough.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90.0f)));
    const float step = Radians(toDegrees - fromDegrees) / static_cast<float>(pieces);
    // For a quarter turn this is 4/3 * tan(22.5 degrees), about 0.552 of the radius. A falling
    // angle makes step and reach negative together, so arcs in the other direction need no case of
    // their own.
    const float reach = 4.0f / 3.0f * std::tan(step / 4.0f);
    float angle = Radians(fromDegrees);
    LineTo(point(angle));
    for (int i = 0; i < pieces; ++i, angle += step) {
        const float next = angle + step;
        CubicTo(point(angle) + tangent(angle) * reach, point(next) - tangent(next) * reach, point(next));
    }
    return *this;
}

Path& Path::Close() {
    segments_.push_back({Segment::Kind::Close, {}, {}, {}});
    return *this;
}

Path& Path::Append(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

}  // namespace engine
