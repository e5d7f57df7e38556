/*
 * Records weak references to the figure's sprite renderers once, at the start; later additions
 * stay out.
 */
#include "engine/figure/mesh_combiner.h"

#include "engine/render/sprite_renderer.h"

namespace engine {

void MeshCombiner::Start() {
    const auto renderers = gameObject().GetComponentsInChildren<SpriteRenderer>();
    combined_ = CombinedRenderer{{renderers.begin(), renderers.end()}};
}

}  // namespace engine
