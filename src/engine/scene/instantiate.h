#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

namespace engine {

// Makes an object from a template and gives the T on its root. Throws when there is no such template, or
// when it yields no T; nothing is left behind then.
template <class T>
T& Instantiate(std::string_view path, GameObject* parent) {
    GameObject* root = TemplateRegistry::Current().Instantiate(path, parent);
    if (T* component = root ? root->GetComponent<T>() : nullptr) return *component;
    GameObject::Destroy(root);
    throw std::runtime_error("Could not create " + std::string(path));
}

}  // namespace engine
