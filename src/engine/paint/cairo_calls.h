#pragma once

#include <cairo.h>

#include "engine/core/shared_library.h"

namespace engine {

// The cairo calls the painter makes, from the library opened when the first picture is painted.
// clang-format off
#define EMBERLORE_CAIRO_CALLS(X, p) \
    X(p, clip) X(p, close_path) X(p, create) X(p, curve_to) X(p, destroy) X(p, fill) X(p, get_target) \
    X(p, image_surface_create_for_data) X(p, line_to) X(p, move_to) X(p, paint) X(p, paint_with_alpha) \
    X(p, pattern_add_color_stop_rgba) X(p, pattern_create_linear) X(p, pattern_create_radial) \
    X(p, pattern_destroy) X(p, pop_group_to_source) X(p, push_group) X(p, restore) X(p, rotate) X(p, save) \
    X(p, scale) X(p, set_line_cap) X(p, set_line_join) X(p, set_line_width) X(p, set_operator) \
    X(p, set_source) X(p, set_source_rgba) X(p, stroke) X(p, surface_destroy) X(p, surface_flush) \
    X(p, surface_mark_dirty) X(p, translate)
// clang-format on

EMBERLORE_LIBRARY_CALLS(CairoCalls, EMBERLORE_CAIRO_CALLS, cairo_);

// Opens the library on the first call, from any thread; throws std::runtime_error when it cannot.
const CairoCalls& Cairo();

}  // namespace engine
