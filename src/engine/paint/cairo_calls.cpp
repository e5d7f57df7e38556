/*
 * Expands the shared loader macro for cairo's runtime library, libcairo.so.2.
 */
#include "engine/paint/cairo_calls.h"

namespace engine {

EMBERLORE_LIBRARY_LOADER(CairoCalls, Cairo, EMBERLORE_CAIRO_CALLS, cairo_, "libcairo.so.2",
                         "run scripts/install-deps")

}  // namespace engine
