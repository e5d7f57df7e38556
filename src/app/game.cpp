#include "app/game.h"

#include "app/demo_scene.h"
#include "art/pictures.h"
#include "sounds/sounds.h"

namespace emberlore {

void InstallGame(engine::Engine& engine) {
    art::RegisterPictures();
    RegisterSounds();
    RegisterDemoScene(engine, 0);
}

}  // namespace emberlore
