#include "engine/paint/painter.h"

#include <cairo.h>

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
    Brush brush = Linear(centre, centre + Vec2{radius, 0}, std::move(stops));
    brush.kind = Kind::Radial;
    return brush;
}

Painter::Painter(Bitmap& target) : target_(target) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(target.pixels.data()), CAIRO_FORMAT_ARGB32, target.width,
        target.height, target.width * 4);
    context_ = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps it alive
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

Painter::~Painter() {
    cairo_surface_flush(cairo_get_target(context_));
    cairo_destroy(context_);
}

void Painter::FillAll(const Brush& brush) {
    Use(brush);
    cairo_paint(context_);
}

void Painter::Fill(const Path& path, const Brush& brush) {
    Trace(path);
    Use(brush);
    cairo_fill(context_);
}

void Painter::Stroke(const Path& path, const Brush& brush, float width) {
    Trace(path);
    Use(brush);
    cairo_set_line_width(context_, width);
    cairo_stroke(context_);
}

void Painter::Shape(const Path& path, const Brush& fill, Color outline, float outlineWidth) {
    Fill(path, fill);
    Stroke(path, outline, outlineWidth);
}

void Painter::Erase(const Path& path) {
    cairo_set_operator(context_, CAIRO_OPERATOR_CLEAR);
    Fill(path, Color::Black());
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Painter::At(Vec2 origin, Vec2 scale, float degrees, const Drawing& draw) {
    // A flat transform shows nothing, and would put cairo in an error state for the rest of the picture.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    cairo_save(context_);
    cairo_translate(context_, origin.x, origin.y);
    cairo_rotate(context_, Radians(degrees));
    cairo_scale(context_, scale.x, scale.y);
    draw();
    cairo_restore(context_);
}

void Painter::Clipped(const Path& path, const Drawing& draw) {
    cairo_save(context_);
    Trace(path);
    cairo_clip(context_);
    draw();
    cairo_restore(context_);
}

void Painter::Translucent(float opacity, const Drawing& draw) {
    cairo_push_group(context_);
    draw();
    cairo_pop_group_to_source(context_);
    cairo_paint_with_alpha(context_, opacity);
}

void Painter::Grain(float amount, uint32_t seed) {
    cairo_surface_flush(cairo_get_target(context_));
    const int reach = static_cast<int>(Clamp01(amount) * 255.0f);
    uint32_t state = seed;
    for (uint32_t& pixel : target_.pixels) {
        state = state * 1664525u + 1013904223u;
        const int alpha = static_cast<int>(pixel >> 24);
        const int shift = (static_cast<int>(state >> 24) - 128) * reach * alpha / (128 * 255);
        const auto channel = [&](int bits) {
            const int value = static_cast<int>((pixel >> bits) & 0xFF) + shift;
            return static_cast<uint32_t>(std::clamp(value, 0, alpha)) << bits;
        };
        pixel = (pixel & 0xFF000000u) | channel(16) | channel(8) | channel(0);
    }
    cairo_surface_mark_dirty(cairo_get_target(context_));
}

void Painter::Trace(const Path& path) {
    for (const auto& [kind, a, b, end] : path.segments()) {
        switch (kind) {
            case Path::Segment::Kind::Move: cairo_move_to(context_, end.x, end.y); break;
            case Path::Segment::Kind::Line: cairo_line_to(context_, end.x, end.y); break;
            case Path::Segment::Kind::Cubic:
                cairo_curve_to(context_, a.x, a.y, b.x, b.y, end.x, end.y);
                break;
            case Path::Segment::Kind::Close: cairo_close_path(context_); break;
        }
    }
}

void Painter::Use(const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) {
        const Color c = brush.stops.front().color;
        cairo_set_source_rgba(context_, c.r, c.g, c.b, c.a);
        return;
    }
    const Vec2 from = brush.from;
    cairo_pattern_t* gradient =
        brush.kind == Brush::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, brush.to.x, brush.to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, Vec2::Distance(from, brush.to));
    for (const auto& [offset, c] : brush.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(context_, gradient);
    cairo_pattern_destroy(gradient);
}

}  // namespace engine
