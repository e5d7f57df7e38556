#pragma once

namespace engine {
class Engine;
}

namespace emberlore {

// A small scene that shows the engine at work until the game's own scenes exist.
void RegisterDemoScene(engine::Engine& engine, int index);

}  // namespace emberlore
