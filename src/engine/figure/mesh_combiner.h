#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class SpriteRenderer;

// A figure's part renderers as one. The parts still draw themselves, so they can be re-skinned and
// re-ordered.
struct CombinedRenderer {
    std::vector<WeakRef<SpriteRenderer>> parts;
};

// Gathers the sprite renderers below its object when it starts.
class MeshCombiner : public Component {
public:
    // Null before the start.
    const CombinedRenderer* combined() const { return combined_ ? &*combined_ : nullptr; }

protected:
    void Start() override;

private:
    std::optional<CombinedRenderer> combined_;
};

}  // namespace engine
