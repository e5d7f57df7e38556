/*
 * Builds and destroys scenes where GameObject is complete, as deleting the owned roots_ requires.
 */
#include "engine/core/scene.h"

#include <utility>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name, bool activated)
    : buildIndex_(buildIndex), name_(std::move(name)), activated_(activated) {}

Scene::~Scene() = default;

}  // namespace engine
