/*
 * Sets the game up on an engine in two stages. InstallGame connects the services and registers
 * pictures, sounds, templates and scenes, while StartGame puts the saved data in order and asks
 * for the first scene. InstallGame has to come first, because scenes are looked up by the index
 * they were registered under.
 */
#include "app/game.h"

#include "app/empty_frames.h"
#include "app/scenes.h"
#include "app/services_hookup.h"
#include "art/figures/figure_templates.h"
#include "art/pictures.h"
#include "engine/app/engine.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/text/rich_text.h"
#include "frame/panels/dialog_templates.h"
#include "frame/startup/loading_screen.h"
#include "frame/startup/scene_index.h"
#include "frame/views/view_index.h"
#include "hero/combat/combat_manager.h"
#include "habits/taskmanager.h"
#include "hero/combat/health_controller.h"
#include "hero/character_manager.h"
#include "hero/difficulty_views.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "items/merchant_manager.h"
#include "services/save/save_archive.h"
#include "services/save/save_migration.h"
#include "services/scores/leaderboards_manager.h"
#include "sounds/sounds.h"
#include "world/dialog_controller.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_fast_travel.h"
#include "world/hexagon_game.h"
#include "world/hexagon_markers.h"
#include "world/quest_views.h"
#include "world/reward_controller.h"
#include "world/tutorial/tutorial_intro.h"

namespace emberlore {

void InstallGame(engine::Engine& engine) {
    HookUpServices();
    art::RegisterPictures();
    // The folder in which pictures set within a line of text are looked up.
    engine::Service<engine::InlineSprites>().folder = "Images/Inline";
    RegisterSounds();
    RegisterFigureTemplates(engine.templates());
    // Before any fighter's animator enters its first state.
    HealthController::RegisterStateBehaviours();
    RegisterDialogTemplates(engine.templates());
    RegisterLoadingScreen(engine.templates());
    RegisterEmptyViews(engine.templates());
    RegisterDifficultyTemplates(engine.templates());
    // Registered under the path derived from the view's index, the same scheme as for the empty
    // views, so one view must not be registered in both places.
    engine.templates().Register(ViewTemplatePath(ViewIndex::combat), CombatManager::Build);
    RegisterCombatTutorialTemplates(engine.templates());
    RegisterCharacterTemplates(engine.templates());
    RegisterMapPanelTemplates(engine.templates());
    RegisterTutorialTemplates(engine.templates());
    // Not a repeat of RegisterDialogTemplates above: the names differ by one letter and both calls
    // are needed.
    RegisterDialogTemplate(engine.templates());
    RegisterQuestViewTemplates(engine.templates());
    RegisterItemViewTemplates(engine.templates());
    RegisterTaskViewTemplates(engine.templates());
    RegisterLeaderboardsTemplate(engine.templates());
    // The map's objects each name their own template path and builder, so a path is changed in its
    // class and not here.
    engine.templates().Register(HexagonGame::kTemplate, HexagonGame::Build);
    engine.templates().Register(HexagonEnemy::kTemplate, HexagonEnemy::Build);
    engine.templates().Register(HexagonFastTravel::kTemplate, HexagonFastTravel::Build);
    RegisterMapMarkerTemplates(engine.templates());
    RegisterScenes(engine.scenes());
}

void StartGame(engine::Engine& engine) {
    // Before the first game file is read: an import cut short is undone, then an older save brought up to date.
    SaveArchive::RecoverInterruptedImport();
    // Must follow the recovery: undoing an import can bring back the earlier files, and those are
    // the ones to migrate.
    SaveMigration::MigrateOnStartup();
    // Only requests the scene. The load is asynchronous, so the start scene need not be there when
    // this returns, but the saved data is already in order.
    engine.scenes().LoadSceneAsync(static_cast<int>(SceneIndex::start));
}

}  // namespace emberlore
