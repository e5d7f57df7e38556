#include "engine/render/renderer.h"

namespace engine {

namespace {
struct RendererSerials {
    uint64_t last = 0;
};
}  // namespace

Renderer::Renderer() : serial_(++Service<RendererSerials>().last) {}

}  // namespace engine
