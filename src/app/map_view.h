#pragma once

namespace engine {
class GameObject;
}

namespace emberlore {

// Fills the map view, and adds what the map needs to the game controller. Nothing is awake yet.
void BuildMapView(engine::GameObject& view, engine::GameObject& gameController);

}  // namespace emberlore
