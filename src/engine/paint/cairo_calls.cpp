#include "engine/paint/cairo_calls.h"

#include <type_traits>

#include "engine/core/shared_library.h"

namespace engine {

const CairoCalls& Cairo() {
    static const CairoCalls calls = [] {
        static const SharedLibrary library("libcairo.so.2", "run scripts/install-deps");
        CairoCalls found;
#define EMBERLORE_CAIRO_CALL(name) \
    found.name = library.Find<std::remove_pointer_t<decltype(found.name)>>("cairo_" #name);
        EMBERLORE_CAIRO_CALLS(EMBERLORE_CAIRO_CALL)
#undef EMBERLORE_CAIRO_CALL
        return found;
    }();
    return calls;
}

}  // namespace engine
