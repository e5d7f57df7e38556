#pragma once

#include <functional>

#include "engine/figure/mesh_combiner.h"

namespace emberlore {

class MeshCombinerWithCallback final : public engine::MeshCombiner {
public:
    // At once when the figure is combined already; else right after that, in place of an earlier callback.
    void DoWhenMeshRendererIsCreated(std::function<void()> callback);

    std::function<void()> Callback;

private:
    void Start() override;
};

}  // namespace emberlore
