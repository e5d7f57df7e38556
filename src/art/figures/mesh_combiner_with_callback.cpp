/*
 * Runs a callback at once if combined() already holds; otherwise keeps it until Start has run the
 * base class's Start.
 */
#include "art/figures/mesh_combiner_with_callback.h"

#include <utility>

namespace emberlore {

void MeshCombinerWithCallback::DoWhenMeshRendererIsCreated(std::function<void()> callback) {
    if (combined()) {
        callback();
    } else {
        Callback = std::move(callback);
    }
}

void MeshCombinerWithCallback::Start() {
    MeshCombiner::Start();
    if (Callback) Callback();
}

}  // namespace emberlore
