#include "app/game.h"

#include "app/demo_scene.h"
#include "art/pictures.h"
#include "engine/core/engine.h"
#include "frame/panels/dialog_templates.h"
#include "hero/skins/figure_templates.h"
#include "sounds/sounds.h"

namespace emberlore {

void InstallGame(engine::Engine& engine) {
    art::RegisterPictures();
    RegisterSounds();
    RegisterFigureTemplates(engine.templates());
    RegisterDialogTemplates(engine.templates());
    RegisterDemoScene(engine, 0);
}

}  // namespace emberlore
