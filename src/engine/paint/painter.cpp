/*
 * Turns paths and brushes into cairo calls that draw straight into the bitmap's own pixels. Fill,
 * Stroke and Clipped trace a path into the context, and the cairo call that follows consumes it,
 * so the next trace starts empty. At, Clipped and Translucent wrap the drawing they are given and
 * can be nested. Grain goes past cairo and edits the pixels itself.
 */
#include "engine/paint/painter.h"

#include "engine/paint/cairo_calls.h"

namespace engine {

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Brush brush(Color::Clear());
    brush.kind = Kind::Linear;
    brush.from = from;
    brush.to = to;
    brush.stops = std::move(stops);
    return brush;
}

Brush Brush::Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    // The radius is kept as a point on the rim: centre (10, 10) with radius 5 gives (15, 10), and
    // Use measures the distance back.
    Brush brush = Linear(centre, centre + Vec2{radius, 0}, std::move(stops));
    brush.kind = Kind::Radial;
    return brush;
}

Painter::Painter(Bitmap& target) : target_(target) {
    // The surface borrows the pixels, so the bitmap's buffer must stay in place while the painter
    // lives.
    cairo_surface_t* surface = Cairo().image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(target.pixels.data()), CAIRO_FORMAT_ARGB32, target.width,
        target.height, target.width * 4);
    context_ = Cairo().create(surface);
    Cairo().surface_destroy(surface);  // the context keeps it alive
    Cairo().set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    Cairo().set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

Painter::~Painter() {
    Cairo().surface_flush(Cairo().get_target(context_));
    Cairo().destroy(context_);
}

void Painter::FillAll(const Brush& brush) {
    Use(brush);
    Cairo().paint(context_);
}

void Painter::Fill(const Path& path, const Brush& brush) {
    Trace(path);
    Use(brush);
    Cairo().fill(context_);
}

void Painter::Stroke(const Path& path, const Brush& brush, float width) {
    Trace(path);
    Use(brush);
    // The width goes through the current transform: 3 inside an At scaled by 2 draws 6 wide.
    Cairo().set_line_width(context_, width);
    Cairo().stroke(context_);
}

void Painter::Shape(const Path& path, const Brush& fill, Color outline, float outlineWidth) {
    Fill(path, fill);
    Stroke(path, outline, outlineWidth);
}

void Painter::Erase(const Path& path) {
    Cairo().set_operator(context_, CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the colour; Fill merely needs a brush.
    Fill(path, Color::Black());
    Cairo().set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Painter::At(Vec2 origin, Vec2 scale, float degrees, const Drawing& draw) {
    // A flat transform shows nothing, and would put cairo in an error state for the rest of the picture.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    Cairo().save(context_);
    // Points are scaled first, then turned, then moved, the reverse of these calls, so both
    // scaling and turning happen about the new origin.
    Cairo().translate(context_, origin.x, origin.y);
    Cairo().rotate(context_, Radians(degrees));
    Cairo().scale(context_, scale.x, scale.y);
    draw();
    Cairo().restore(context_);
}

void Painter::Clipped(const Path& path, const Drawing& draw) {
    Cairo().save(context_);
    Trace(path);
    Cairo().clip(context_);
    draw();
    Cairo().restore(context_);
}

void Painter::Translucent(float opacity, const Drawing& draw) {
    // The shapes blend with each other on a separate layer first, so the opacity applies once,
    // even where they overlap.
    Cairo().push_group(context_);
    draw();
    Cairo().pop_group_to_source(context_);
    Cairo().paint_with_alpha(context_, opacity);
}

void Painter::Grain(float amount, uint32_t seed) {
    Cairo().surface_flush(Cairo().get_target(context_));
    const int reach = static_cast<int>(Clamp01(amount) * 255.0f);
    uint32_t state = seed;
    for (uint32_t& pixel : target_.pixels) {
        state = state * 1664525u + 1013904223u;
        const int alpha = static_cast<int>(pixel >> 24);
        // Colours are stored multiplied by alpha, so the shift shrinks with it: a top byte of 192
        // at full reach gives 127 for alpha 255 and 64 for alpha 128.
        const int shift = (static_cast<int>(state >> 24) - 128) * reach * alpha / (128 * 255);
        const auto channel = [&](int bits) {
            const int value = static_cast<int>((pixel >> bits) & 0xFF) + shift;
            // A premultiplied channel may not exceed alpha, so a fully transparent pixel stays
            // empty.
            return static_cast<uint32_t>(std::clamp(value, 0, alpha)) << bits;
        };
        pixel = (pixel & 0xFF000000u) | channel(16) | channel(8) | channel(0);
    }
    // Cairo must be told of pixels changed without it before it draws on them again.
    Cairo().surface_mark_dirty(Cairo().get_target(context_));
}

void Painter::Trace(const Path& path) {
    for (const auto& [kind, a, b, end] : path.segments()) {
        switch (kind) {
            case Path::Segment::Kind::Move: Cairo().move_to(context_, end.x, end.y); break;
            case Path::Segment::Kind::Line: Cairo().line_to(context_, end.x, end.y); break;
            case Path::Segment::Kind::Cubic:
                Cairo().curve_to(context_, a.x, a.y, b.x, b.y, end.x, end.y);
                break;
            case Path::Segment::Kind::Close: Cairo().close_path(context_); break;
        }
    }
}

void Painter::Use(const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) {
        const Color c = brush.stops.front().color;
        Cairo().set_source_rgba(context_, c.r, c.g, c.b, c.a);
        return;
    }
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient = brush.kind == Brush::Kind::Linear
                                    ? Cairo().pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y)
                                    : Cairo().pattern_create_radial(from.x, from.y, 0, from.x, from.y,
                                                                    Vec2::Distance(from, brush.to));
    for (const auto& [offset, c] : brush.stops) {
        Cairo().pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
    }
    // The context takes its own reference, so ours can go; the gradient is fixed to the current
    // transform and shares the path's coordinates.
    Cairo().set_source(context_, gradient);
    Cairo().pattern_destroy(gradient);
}

}  // namespace engine
