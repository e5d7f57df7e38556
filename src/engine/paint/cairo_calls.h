#pragma once

#include <cairo.h>

namespace engine {

// The cairo calls the painter makes, from the library opened when the first picture is painted.
// clang-format off
#define EMBERLORE_CAIRO_CALLS(X) \
    X(clip) X(close_path) X(create) X(curve_to) X(destroy) X(fill) X(get_target) \
    X(image_surface_create_for_data) X(line_to) X(move_to) X(paint) X(paint_with_alpha) \
    X(pattern_add_color_stop_rgba) X(pattern_create_linear) X(pattern_create_radial) X(pattern_destroy) \
    X(pop_group_to_source) X(push_group) X(restore) X(rotate) X(save) X(scale) X(set_line_cap) \
    X(set_line_join) X(set_line_width) X(set_operator) X(set_source) X(set_source_rgba) X(stroke) \
    X(surface_destroy) X(surface_flush) X(surface_mark_dirty) X(translate)
// clang-format on

struct CairoCalls {
#define EMBERLORE_CAIRO_CALL(name) decltype(&::cairo_##name) name;
    EMBERLORE_CAIRO_CALLS(EMBERLORE_CAIRO_CALL)
#undef EMBERLORE_CAIRO_CALL
};

// Opens the library on the first call, from any thread; throws std::runtime_error when it cannot.
const CairoCalls& Cairo();

}  // namespace engine
