/*
 * Makes the default material on the first call and shares it afterwards.
 */
#include "engine/render/material.h"

namespace engine {

const MaterialPtr& Material::Default() {
    static const MaterialPtr kDefault = std::make_shared<const Material>(Material{"Sprites-Default"});
    return kDefault;
}

}  // namespace engine
