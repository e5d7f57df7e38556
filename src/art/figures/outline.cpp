/*
 * Turns outline text into paths and derives bands, limbs and ragged or puffy ovals from simpler
 * geometry. Text passes through a reader that consumes it once from front to back and throws on
 * anything it can't read. Bands are built by sampling a line with Stations, which gives points and
 * left-hand normals, and then offsetting to both sides.
 */
#include "art/figures/outline.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace emberlore::figure_art {
namespace {

using engine::Path;

// The rest of the text shrinks as it is read, while the full text is kept for the error message.
// Both are views, so the text must outlive the reader.
class OutlineReader {
public:
    explicit OutlineReader(std::string_view text) : text_(text), rest_(text) {}

    Path Read() {
        char command = 0;
        while (SkipSpaces()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'Z') {
                // Closing consumes no numbers, so repeating it for a stray one would loop for
                // ever.
                Fail();
            }
            // Without a new letter the last command runs again: "L 5 5 9 9" draws two lines.
            // Numbers before the first letter arrive here with command 0 and fail.
            Run(command);
        }
        return path_;
    }

private:
    void Run(char command) {
        if (command == 'M') {
            path_.MoveTo(Point());
        } else if (command == 'L') {
            path_.LineTo(Point());
        } else if (command == 'Q') {
            // Braces guarantee evaluation from left to right. Read directly as arguments of the
            // call, the points could come in any order.
            const Vec2 points[] = {Point(), Point()};
            path_.QuadTo(points[0], points[1]);
        } else if (command == 'C') {
            const Vec2 points[] = {Point(), Point(), Point()};
            path_.CubicTo(points[0], points[1], points[2]);
        } else if (command == 'B') {
            // Takes points up to the end of the text, so a blob must be the last command; a letter
            // after it fails as a bad number.
            std::vector<Vec2> points;
            while (SkipSpaces()) points.push_back(Point());
            path_.Append(Path::Blob(points));
        } else if (command == 'Z') {
            path_.Close();
        } else {
            Fail();
        }
    }

    // False at the end of the text.
    bool SkipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return !rest_.empty();
    }

    float Number() {
        // from_chars doesn't skip leading spaces itself.
        SkipSpaces();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail();
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return value;
    }

    Vec2 Point() { return {Number(), Number()}; }

    [[noreturn]] void Fail() const { throw std::invalid_argument("Bad outline: " + std::string(text_)); }

    std::string_view text_;
    std::string_view rest_;
    Path path_;
};

Vec2 PointOn(const Path& line, float progress) {
    const auto& segments = line.segments();
    // The first segment only holds the starting point, so n segments make n - 1 pieces. With two
    // pieces, progress 0.75 gives 1.5: halfway along the second.
    const float along = engine::Clamp01(progress) * static_cast<float>(segments.size() - 1);
    // At progress 1 the cap selects the last piece with t = 1, instead of one past the end. The
    // line needs at least two segments, or the subtraction wraps round.
    const size_t index = std::min(static_cast<size_t>(along), segments.size() - 2);
    const float t = along - static_cast<float>(index);
    const float s = 1 - t;
    const Vec2 start = segments[index].end;
    const Path::Segment& piece = segments[index + 1];
    if (piece.kind != Path::Segment::Kind::Cubic) return start * s + piece.end * t;
    return start * (s * s * s) + piece.control1 * (3 * s * s * t) + piece.control2 * (3 * s * t * t) +
           piece.end * (t * t * t);
}

Vec2 OnOval(Vec2 centre, Vec2 radii, float turns) {
    const float angle = engine::Radians(360 * turns);
    return centre + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)};
}

// A half circle from the left edge of a band round its end to the right edge.
void AddCap(Path& path, Vec2 centre, Vec2 left, float radius) {
    // In degrees. For a band that runs to the right, left is at 90, and the sweep to -90 passes
    // through 0, round the front of the end.
    const float from = std::atan2(left.y, left.x) / engine::Radians(1);
    path.Arc(centre, {radius, radius}, from, from - 180);
}

}  // namespace

Outline::Outline(const char* text) : path(OutlineReader(text).Read()) {}

Outline Oval(float x, float y, float radiusX, float radiusY) {
    return Path::Ellipse({x, y}, {radiusX, radiusY});
}

Outline Disc(float x, float y, float radius) {
    return Path::Circle({x, y}, radius);
}

Outline Box(float x, float y, float width, float height, float cornerRadius) {
    return Path::Rectangle({x, y, width, height}, cornerRadius);
}

std::vector<Station> Stations(const Outline& line, int count) {
    constexpr float kNearby = 0.01f;
    std::vector<Station> stations;
    for (int i = 0; i < count; ++i) {
        // The count must be at least 2, because of this division.
        const float progress = static_cast<float>(i) / static_cast<float>(count - 1);
        // The direction comes from two points close by on either side. At the ends progress is
        // clamped, so one of them is the end itself. They must not coincide, as the result is
        // divided by its length.
        const Vec2 ahead = PointOn(line.path, progress + kNearby) - PointOn(line.path, progress - kNearby);
        stations.push_back(
            {PointOn(line.path, progress), Vec2{-ahead.y, ahead.x} / ahead.Length(), progress});
    }
    return stations;
}

Outline Tube(const Outline& line, float fromWidth, float toWidth) {
    constexpr int kStationsPerPiece = 14;
    const auto stations = Stations(line, kStationsPerPiece * static_cast<int>(line.path.segments().size()));
    const auto toEdge = [&](const Station& s) {
        // Half the width to each side: a band from 22 to 1 is 11.5 wide in its middle, so the
        // offset there is 5.75.
        return s.normal * (engine::Lerp(fromWidth, toWidth, s.progress) / 2);
    };
    Path path;
    // Goes along the left edge, round the far end, back along the right edge and round the start.
    // Seen backwards, the start's left is the opposite of its normal.
    for (const Station& station : stations) path.LineTo(station.point + toEdge(station));
    AddCap(path, stations.back().point, stations.back().normal, toWidth / 2);
    for (auto it = stations.rbegin(); it != stations.rend(); ++it) path.LineTo(it->point - toEdge(*it));
    AddCap(path, stations.front().point, -stations.front().normal, fromWidth / 2);
    return path.Close();
}

Outline Limb(Vec2 from, Vec2 to, float fromWidth, float toWidth) {
    return Tube(Path::Line(from, to), fromWidth, toWidth);
}

Outline Shag(Vec2 centre, Vec2 radii, int tufts, float depth) {
    const float step = 1.0f / static_cast<float>(tufts);
    const Vec2 inner = radii - Vec2{depth, depth};
    Path path;
    path.MoveTo(OnOval(centre, inner, 0));
    for (int i = 0; i < tufts; ++i) {
        const float turns = static_cast<float>(i) * step;
        // Each tuft curves out to a tip at 70% of its step and drops straight back to the inner
        // oval, so all tufts lean anticlockwise.
        path.QuadTo(OnOval(centre, (radii + inner) / 2, turns + step * 0.1f),
                    OnOval(centre, radii, turns + step * 0.7f));
        path.LineTo(OnOval(centre, inner, turns + step));
    }
    return path.Close();
}

Outline Fleece(Vec2 centre, Vec2 radii, int puffs) {
    const float step = 1.0f / static_cast<float>(puffs);
    // Fewer puffs swell more. Radii of 30 and 20 with 10 puffs give 10, and as a curve goes only
    // halfway to its control point, the puffs rise a little under 5.
    const float swell = (radii.x + radii.y) * step * 2;
    Path path;
    path.MoveTo(OnOval(centre, radii, 0));
    for (int i = 0; i < puffs; ++i) {
        const float turns = static_cast<float>(i) * step;
        path.QuadTo(OnOval(centre, radii + Vec2{swell, swell}, turns + step / 2),
                    OnOval(centre, radii, turns + step));
    }
    return path.Close();
}

}  // namespace emberlore::figure_art
