#include "app/game.h"

#include "app/demo_scene.h"

namespace emberlore {

void InstallGame(engine::Engine& engine) {
    RegisterDemoScene(engine, 0);
}

}  // namespace emberlore
