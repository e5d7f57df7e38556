/*
 * Registers three scenes, each as a list of build steps that create the scene's objects. The level
 * scene has four steps: the first makes the game controller with its components, and the others
 * look it up and fill in its references to skins, menu canvas and views. That lookup goes through
 * the roots of the scene under construction, so the steps work only while it is being built and
 * only after the first one.
 */
#include "app/scenes.h"

#include <algorithm>

#include "app/empty_frames.h"
#include "app/map_view.h"
#include "art/figures/skin_replacer.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene.h"
#include "frame/audio/audio_builder.h"
#include "frame/audio/game_mixers.h"
#include "frame/files/controller.h"
#include "frame/files/saving_label.h"
#include "frame/localization/game_texts.h"
#include "frame/startup/setup.h"
#include "frame/startup/start_scene.h"
#include "frame/ui/canvas_order.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "frame/views/side_menu.h"
#include "habits/task_controller.h"
#include "habits/todo_controller.h"
#include "hero/char_controller.h"
#include "items/item_controller.h"
#include "services/online/consent_manager.h"
#include "services/online/track_time.h"
#include "world/credit_manager.h"
#include "world/quest_controller.h"
#include "world/tutorial/tutorial_intro.h"

namespace emberlore {

using engine::GameObject;

namespace {

// Size of the label that reports saving, which sits beside the side menu at the bottom of the
// screen.
constexpr engine::Vec2 kSavingLabelSize{400.0f, 56.0f};

// Consent comes first, ahead of the object that carries LoadingManager and StartScene.
void BuildStartScene() {
    ConsentManager::Build();
    GameObject* start = GameObject::Create("StartScene");
    start->AddComponent<LoadingManager>();
    start->AddComponent<StartScene>();
}

// The level scene's roots wake in the order they are made and are destroyed in reverse. So the state of a new
// game is written before anything reads it, and the game controller, whose end waits for the save thread,
// outlasts all that may still save.
void BuildControllers() {
    GameObject::Create("Setup")->AddComponent<Setup>();

    GameObject* gameController = GameObject::Create(kGameController);
    gameController->SetTag(kGameController);
    gameController->AddComponent<ReferenceScene>();
    gameController->AddComponent<Menu>();
    gameController->AddComponent<LoadingManager>();
    gameController->AddComponent<Controller>();
    // Added before the item and task controllers because both are given this pointer as they are
    // made.
    auto* hero = gameController->AddComponent<CharController>();
    gameController->AddComponent<ItemController>()->charController = hero;
    gameController->AddComponent<TaskController>()->charController = hero;
    gameController->AddComponent<TodoController>();
    gameController->AddComponent<QuestController>();
    gameController->AddComponent<TrackTime>();
    AddSoundSource(*gameController);

    BuildAudioController();
}

// That of the scene being built; a search by tag would find the one of the scene it replaces.
GameObject& NewGameController() {
    // Taken by reference from the scene under construction, so the list reflects the roots made so
    // far.
    const auto& roots = engine::SceneManager::Current().creationScene().roots();
    // The first star follows the iterator, the second the root's pointer. There is no test for a
    // missing controller, so BuildControllers must have run in this scene before this is called.
    return **std::ranges::find_if(roots, [](const auto& root) { return root->CompareTag(kGameController); });
}

// A step of its own because it needs the ReferenceScene that BuildControllers added.
void BuildSkins() {
    NewGameController().GetComponent<ReferenceScene>()->skinReplacer = BuildSkinReplacer();
}

void BuildMenuCanvas() {
    const auto canvas = Box(*GameObject::Create("MenuCanvas")).Add<engine::ui::Canvas>();
    canvas->sortingOrder = canvas_order::kMenu;
    SideMenu* sideMenu = BuildSideMenu(canvas);
    // The offset from the bottom right corner is the menu's width plus one gap, which keeps the
    // text clear of the side menu.
    canvas.Label("Saving", GameTexts::UILevel::Saving)
        .At(anchor::kBottomRight, {-SideMenu::kWidth - theme::kGap, 0}, kSavingLabelSize)
        .Font(theme::kSmallFont)
        .Align(engine::TextAlign::Right)
        .Add<SavingLabel>();

    // Menu and CharController are fetched through this component below, as all three sit on the
    // same game controller object.
    auto* references = NewGameController().GetComponent<ReferenceScene>();
    references->menuCanvas = &canvas.object();
    references->narratorTemplate = TutorialIntro::kTemplate;
    references->sideMenu = sideMenu;
    references->GetComponent<Menu>()->menu = &sideMenu->gameObject();
    // This levelCanvas receives the menu's canvas, whereas the field of the same name in
    // ReferenceScene receives the map's canvas in BuildMapView.
    references->GetComponent<CharController>()->levelCanvas = &canvas.object();
}

void BuildViews() {
    GameObject& gameController = NewGameController();
    GameObject* scenes = GameObject::Create("Scenes");
    // Menu gets the parent of the views, under which the map is created next.
    gameController.GetComponent<Menu>()->scenes = scenes;
    GameObject* map = GameObject::Create(std::string(ViewName(ViewIndex::level)), scenes);
    map->SetTag("Level");
    // Runs last, when the controller's components are in place; it adds WayFinder to the
    // controller and sets its levelCanvas.
    BuildMapView(*map, gameController);
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(static_cast<int>(SceneIndex::start), {.name = "Start", .steps = {BuildStartScene}});
    scenes.Register(static_cast<int>(SceneIndex::credits), {.name = "Credits", .steps = {BuildCreditsScene}});
    // The order is binding: BuildControllers makes the game controller that each of the other
    // three steps looks up.
    scenes.Register(static_cast<int>(SceneIndex::level),
                    {.name = "Level", .steps = {BuildControllers, BuildSkins, BuildMenuCanvas, BuildViews}});
}

}  // namespace emberlore
