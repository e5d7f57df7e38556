/*
 * Builds the map view as a tree of objects under the given view: the main and overview cameras,
 * the level generator, the player and a canvas of displays and buttons. The builders wire the
 * parts together by filling in the fields of PlayerController, MapController, LevelGenerator and
 * RestPanel. Order matters, since later steps read fields that earlier ones set, and canvas items
 * made first lie beneath those made after them. Button callbacks hold weak references, so they do
 * nothing once their target is gone.
 */
#include "app/map_view.h"

#include "art/icon_pictures.h"
#include "art/map_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "frame/ui/kit.h"
#include "frame/ui/theme.h"
#include "frame/utility.h"
#include "frame/views/pinch_zoom.h"
#include "frame/views/reference_scene.h"
#include "frame/views/side_menu.h"
#include "hero/difficulty_views.h"
#include "shared/combat_skin.h"
#include "sounds/sound_paths.h"
#include "world/camera_controller.h"
#include "world/camera_drag.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/map_controller.h"
#include "world/player_controller.h"
#include "world/rest_panel.h"
#include "world/way_finder.h"

namespace emberlore {

using engine::GameObject;

namespace {

// The hero's display, at the top left of the map.
constexpr engine::Vec2 kStatusSize{560.0f, 250.0f};
constexpr engine::Vec2 kStatusBarSize{440.0f, 40.0f};
// Shared by the level row and the life row, which keeps their text, icons and bar in line.
constexpr float kRowHeight = 60.0f;
constexpr engine::Vec2 kDifficultyBadgeOffset{230.0f, 0.0f};  // past "Level 100"
constexpr engine::Vec2 kSmallIcon{56.0f, 56.0f};
constexpr engine::Vec2 kPotionButtonSize{150.0f, 150.0f};
constexpr engine::Vec2 kLeaveSize{56.0f, 56.0f};
// At the bottom left, clear of the hero's display above and the side menu at the right.
constexpr engine::Vec2 kMapButtonSize{150.0f, 150.0f};
constexpr engine::Vec2 kAreaNameSize{520.0f, 96.0f};

// The area's name, over the middle of the map that the side menu leaves.
engine::ui::Text* BuildAreaName(const Box& canvas) {
    // Shifting the plate left by half the menu's width centres it in what the menu leaves free.
    // With a canvas 1920 wide and a menu of 400, the free 1520 has its middle at 760, which is 960
    // - 200.
    const Box plate = canvas.WoodPanel("AreaName")
                          .At(anchor::kTop, {-SideMenu::kWidth / 2, -theme::kGap}, kAreaNameSize)
                          .Ground(Tone::Dark);
    return plate.Label("Label").Font(theme::kBodyFont).Bold();
}

// The avatar sits on a child object of the player, so it moves with the player. Ring and figure
// are both made here, and the caller stores the result in the hero's playerAvatar.
PlayerAvatar* BuildHero(GameObject& player) {
    auto* avatar = GameObject::Create("Avatar", &player)->AddComponent<PlayerAvatar>();
    avatar->outerRing = AddMapPicture(avatar->gameObject(), "Ring", map_pictures::kHeroRing);
    avatar->CreateFigure(CombatSkin::banditPlayer);
    return avatar;
}

// Gold, level and experience, life, and the potion that can be drunk. Gives the display without the potion.
GameObject& BuildStatus(const Box& canvas, PlayerController& hero) {
    // Offsets from a top anchor count downwards as negative, hence the minus before the vertical
    // gap.
    const Box status = canvas.WoodPanel("Status")
                           .At(anchor::kTopLeft, {theme::kGap, -theme::kGap}, kStatusSize)
                           .Ground(Tone::Dark);
    const Box column = status.Column("Rows", theme::kGap / 2).Padding(Insets::All(theme::kGap + 8));

    const Box levelRow = column.Group("Level").Height(kRowHeight);
    // The labels and bars made here are stored in the hero's fields, through which
    // PlayerController can reach them later.
    hero.levelLabel = levelRow.Label("Label").Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Left);
    DifficultyStatus::Build(levelRow.object(), anchor::kLeft, kDifficultyBadgeOffset);
    // Anchored to the right end of the level row and only as wide as its contents, so icon and
    // amount stay together whatever the number of digits.
    const Box goldRow = levelRow.Row("Gold", theme::kGap / 3).At(anchor::kRight).FitWidth();
    goldRow.Picture("Icon", icon_pictures::kGold).Size(kSmallIcon);
    hero.goldLabel = goldRow.Label("Label").Font(theme::kBodyFont).FitWidth();

    hero.experienceBar = column.Bar("Experience", palette::kEmber).Height(kStatusBarSize.y);
    const Box lifeRow = column.Row("Life", theme::kGap / 3).Height(kRowHeight);
    lifeRow.Picture("Icon", icon_pictures::kHeart).Size(kSmallIcon);
    hero.lifeBar = lifeRow.Bar("Bar", palette::kRed).Size(kStatusBarSize);

    // The button may outlive the hero, so the callback asks the weak reference at each press
    // instead of keeping a plain pointer.
    engine::WeakRef<PlayerController> drinker = &hero;
    const auto potion = canvas.IconButton("Potion", icon_pictures::kPotion, [drinker] {
        if (PlayerController* player = drinker.get()) player->DrinkPot();
    });
    // The vertical offset clears the status panel: one gap above it, its 250 units of height and
    // one gap below. With a gap of 20 the button starts 290 below the top.
    potion.At(anchor::kTopLeft, {theme::kGap, -2 * theme::kGap - kStatusSize.y}, kPotionButtonSize);
    // BuildMapView reads this field right after BuildStatus returns, so it must be set here.
    hero.potButton = potion;
    hero.potLabel = potion.Badge("Count");
    return status.object();
}

// The bonfire beside the potion; while the hero rests, a cross on it says that it ends the rest.
void BuildRest(const Box& canvas, GameObject& view, PlayerController& hero, MapController& overview) {
    RestPanel& rest = RestPanel::Build(canvas.object());
    // The panel gets the map view as its level and the hero as its player; both must exist before
    // this builder is called.
    rest.levelRef = &view;
    rest.playerRef = &hero;
    engine::WeakRef<RestPanel> panel = &rest;
    const auto button = canvas.IconButton("Rest", icon_pictures::kRest, [panel] {
        if (RestPanel* resting = panel.get()) resting->ToggleRest();
    });
    // Same height as the potion, one button and one gap further right. With a gap of 20 it starts
    // at 20 + 150 + 20 = 190.
    button.At(anchor::kTopLeft, {2 * theme::kGap + kPotionButtonSize.x, -2 * theme::kGap - kStatusSize.y},
              kPotionButtonSize);
    // The offset of 4 moves the cross slightly beyond the button's top right corner. It starts
    // hidden, and the panel holds it through leaveLabel.
    rest.leaveLabel = &button.Picture("Leave", ui_pictures::kCross)
                           .At(anchor::kTopRight, {4, 4}, kLeaveSize)
                           .Hidden()
                           .object();
    // Both controllers get the same button and the same window: the hero here, the overview in the
    // two lines after. A change to one pair needs the other kept in step.
    hero.restButton = button;
    hero.restPanelRef = &rest.window();
    overview.restButton = &button.object();
    overview.restPanelRef = &rest.window();
}

// The second camera, which the player drags across the map and pinches; it waits for the map button.
GameObject& BuildOverviewCamera(GameObject& view) {
    GameObject* overview = GameObject::Create("OverviewCamera", &view);
    // The same local position as the main camera gets in BuildMapView, ten units in front of the
    // map's plane.
    overview->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = overview->AddComponent<engine::Camera>();
    overview->AddComponent<CameraDrag>();
    // PinchZoom works on the camera it is given here, so the Camera component has to be added
    // first.
    overview->AddComponent<PinchZoom>()->cameraObj = camera;
    overview->SetActive(false);
    return *overview;
}

void BuildOverviewSwitch(const Box& canvas, MapController& overview) {
    // Made before the button, so that it frames the map under it; it ends at the side menu, which would
    // otherwise cover its right edge.
    overview.mapMask = &canvas.Skin("OverviewMask", map_pictures::kOverviewMask)
                            .Stretch({.right = SideMenu::kWidth})
                            .Hidden()
                            .object();

    // Weak for the same reason as in the potion button: a press after the controller has gone does
    // nothing.
    engine::WeakRef<MapController> toggle = &overview;
    const auto button = canvas.IconButton("MapButton", icon_pictures::kOpenMap, [toggle] {
        if (MapController* controller = toggle.get()) controller->ToggleMap();
    });
    button.At(anchor::kBottomLeft, {theme::kGap, theme::kGap}, kMapButtonSize);
    // Relies on the button having a descendant named "Icon" that carries an Image. MapController
    // keeps that Image together with the open and closed sprites set below.
    overview.mapButton = Utility::FindRecursive(&button.object(), "Icon")->GetComponent<engine::ui::Image>();
    // Sprites and sounds are looked up by key in the shared libraries, so the game's pictures and
    // sounds must be made known before this view is built.
    overview.openMapSprite = engine::Pictures().Get(icon_pictures::kOpenMap);
    overview.closedMapSprite = engine::Pictures().Get(icon_pictures::kClosedMap);
    overview.mapOpenSound = engine::Sounds().Get(sound_paths::kMapOpen);
    overview.mapCloseSound = engine::Sounds().Get(sound_paths::kMapClose);
}

}  // namespace

// The game controller must already carry a ReferenceScene, because the last line writes the canvas
// into it.
void BuildMapView(GameObject& view, GameObject& gameController) {
    gameController.AddComponent<WayFinder>();

    GameObject* cameraObject = GameObject::Create("Camera", &view);
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>();
    // Kept in a variable because the camera and the player refer to each other: the hero gets this
    // component as cameraObj, and it gets the player once that exists.
    auto* follow = cameraObject->AddComponent<CameraController>();
    GameObject& overviewCamera = BuildOverviewCamera(view);

    auto* generator = view.AddComponent<LevelGenerator>();

    GameObject* player = GameObject::Create("Player", &view);
    player->SetTag(PlayerLife::kTag);
    auto* hero = player->AddComponent<PlayerController>();
    // Generator and hero are tied both ways: the hero gets the generator here, and the generator
    // gets the hero once his fields are filled in.
    hero->levelGenerator = generator;
    hero->cameraObj = follow;
    hero->playerArriveSound = engine::Sounds().Get(sound_paths::kPlayerArrive);
    hero->playerAvatar = BuildHero(*player);
    generator->player = hero;
    follow->player = player;

    auto* overview = view.AddComponent<MapController>();
    overview->player = player;
    // MapController holds both cameras. The main one is left active and the overview one was made
    // inactive, so the view starts on the main camera.
    overview->cameraMain = cameraObject;
    overview->cameraMap = &overviewCamera;
    overview->levelGenerator = generator;

    const Box canvas = Box(*GameObject::Create("Canvas", &view)).Add<engine::ui::Canvas>();
    // Comes first on the canvas so that the overview mask lies under the status panel, the buttons
    // and the area's name.
    BuildOverviewSwitch(canvas, *overview);
    overview->levelStatus = &BuildStatus(canvas, *hero);
    // Needs the call above, which sets potButton. The potion is passed on separately because it is
    // a sibling of the status panel, so hiding the panel would not hide it.
    overview->potButton = &hero->potButton->gameObject();
    BuildRest(canvas, view, *hero, *overview);
    generator->levelNameLabel = BuildAreaName(canvas);
    gameController.GetComponent<ReferenceScene>()->levelCanvas = &canvas.object();
}

}  // namespace emberlore
