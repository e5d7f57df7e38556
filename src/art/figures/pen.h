#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/figures/outline.h"
#include "art/figures/rig.h"
#include "art/palette.h"
#include "engine/core/affine.h"
#include "engine/paint/painter.h"
#include "engine/paint/picture_library.h"

namespace emberlore::figure_art {

using palette::kInk;

// Draws one body part in the figures' common style. It only takes notes, so the part's picture can be cut to
// fit before anything is painted.
class Pen {
public:
    using Drawing = std::function<void()>;

    // A lit, shaded and outlined form; the pattern, if any, shows only inside it.
    void Shape(const Outline& outline, Color color, const Drawing& pattern = {});
    // A stretch of arm or leg. A seamless one has no outline round its start, so it grows out of what is
    // below.
    void Member(Vec2 from, Vec2 to, float fromWidth, float toWidth, Color color, bool seamless);
    // A small flat form with a fine outline.
    void Detail(const Outline& outline, Color color);
    void Flat(const Outline& outline, Color color);
    void Line(const Outline& line, float width = 2.2f, Color color = kInk);
    // A coloured line with an outline of its own.
    void Rod(const Outline& line, float width, Color color);
    void Glow(Vec2 centre, float radius, Color color);

    // Runs the drawing moved, turned anticlockwise and scaled. Lines keep their width.
    void At(Vec2 origin, const Drawing& draw) { At(origin, {1, 1}, 0, draw); }
    void At(Vec2 origin, float scale, const Drawing& draw) { At(origin, {scale, scale}, 0, draw); }
    void At(Vec2 origin, Vec2 scale, float degrees, const Drawing& draw);

    bool IsBlank() const { return marks_.empty(); }
    engine::Picture ToPicture(Vec2 pivot) const;
    // What the part covers in sketch space, outlines included; empty for a blank pen. Glows fade out towards
    // their edge, so a tight frame may leave them out.
    engine::Rect Extent(bool withGlows) const;
    // Paints the part in sketch space, for pictures that show several parts at once.
    void PaintOn(engine::Painter& painter) const;

    float opacity = 1.0f;

private:
    struct Mark {
        engine::Path path;
        engine::Brush brush = Color::Clear();
        float lineWidth = 0;       // 0 fills
        std::vector<Mark> inside;  // drawn over the mark, clipped to it
    };

    static void Paint(engine::Painter& painter, const std::vector<Mark>& marks);
    engine::Path Placed(const Outline& outline) const;

    std::vector<Mark> marks_;
    engine::Affine frame_;
};

// A whole figure in its rest pose: a pen for each part, all in sketch space.
struct Sketch {
    Pen& operator[](BodyPart part) { return pens[static_cast<size_t>(part)]; }
    const Pen& operator[](BodyPart part) const { return pens[static_cast<size_t>(part)]; }
    Vec2 Joint(Bone bone) const { return JointOf(shape, bone); }

    FigureShape shape = FigureShape::Human;
    std::array<Pen, kBodyPartCount> pens;
};

}  // namespace emberlore::figure_art
