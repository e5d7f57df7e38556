#pragma once

namespace engine {
class Engine;
}

namespace emberlore {

// Makes the game's pictures, sounds, templates and scenes known to a fresh engine.
void InstallGame(engine::Engine& engine);

// Asks for the start scene; the frames that follow bring up the map.
void StartGame(engine::Engine& engine);

}  // namespace emberlore
