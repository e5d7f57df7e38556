#pragma once

#include <memory>
#include <string>

namespace engine {

// What a renderer is drawn with. So far every material draws alike, and only its name tells them apart.
struct Material {
    std::string name;

    // "Sprites-Default", the one every renderer starts with; the same object every time, so that a renderer
    // can be asked whether it still wears it.
    static const std::shared_ptr<const Material>& Default();
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
