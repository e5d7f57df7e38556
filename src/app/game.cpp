#include "app/game.h"

#include "app/demo_scene.h"
#include "art/pictures.h"

namespace emberlore {

void InstallGame(engine::Engine& engine) {
    art::RegisterPictures();
    RegisterDemoScene(engine, 0);
}

}  // namespace emberlore
