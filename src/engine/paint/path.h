#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// An outline of lines and curves. Like everything painted, it is in picture pixels with y pointing down;
// angles are degrees, clockwise from the x axis.
class Path {
public:
    struct Segment {
        enum class Kind { Move, Line, Cubic, Close };
        Kind kind;
        Vec2 control1;
        Vec2 control2;
        Vec2 end;
    };

    static Path Line(Vec2 from, Vec2 to) { return Polyline({from, to}); }
    static Path Polyline(std::span<const Vec2> points);
    static Path Polyline(std::initializer_list<Vec2> points) { return Polyline(std::span(points)); }
    static Path Polygon(std::span<const Vec2> points) { return Polyline(points).Close(); }
    static Path Polygon(std::initializer_list<Vec2> points) { return Polygon(std::span(points)); }
    // A closed, smooth outline through the points.
    static Path Blob(std::span<const Vec2> points);
    static Path Blob(std::initializer_list<Vec2> points) { return Blob(std::span(points)); }
    static Path Rectangle(Rect rect, float cornerRadius = 0.0f);
    static Path Ellipse(Vec2 centre, Vec2 radii) { return Path().Arc(centre, radii, 0, 360).Close(); }
    static Path Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }

    Path& MoveTo(Vec2 point);
    // Starts the path when it is the first step.
    Path& LineTo(Vec2 point);
    Path& QuadTo(Vec2 control, Vec2 end);
    Path& CubicTo(Vec2 control1, Vec2 control2, Vec2 end);
    // A line to the arc's first point, then the arc.
    Path& Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees);
    Path& Close();
    Path& Append(const Path& other);

    const std::vector<Segment>& segments() const { return segments_; }

private:
    std::vector<Segment> segments_;
};

}  // namespace engine
