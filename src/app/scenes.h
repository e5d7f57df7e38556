#pragma once

namespace engine {
class SceneManager;
}

namespace emberlore {

// The start, credits and level scenes.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace emberlore
