#pragma once

namespace emberlore {

// The engine scenes.
enum class SceneIndex { start, credits, level };

}  // namespace emberlore
