#include "app/map_view.h"

#include "art/icon_pictures.h"
#include "art/map_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "frame/ui/kit.h"
#include "frame/ui/theme.h"
#include "frame/views/reference_scene.h"
#include "hero/skins/combat_skin.h"
#include "sounds/sound_paths.h"
#include "world/camera_controller.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/player_controller.h"
#include "world/way_finder.h"

namespace emberlore {

using engine::GameObject;

namespace {

// The hero's display, at the top left of the map.
constexpr engine::Vec2 kStatusSize{560.0f, 250.0f};
constexpr engine::Vec2 kStatusBarSize{440.0f, 40.0f};
constexpr float kRowHeight = 60.0f;
constexpr engine::Vec2 kSmallIcon{56.0f, 56.0f};
constexpr engine::Vec2 kPotionButtonSize{150.0f, 150.0f};

PlayerAvatar* BuildHero(GameObject& player) {
    auto* avatar = GameObject::Create("Avatar", &player)->AddComponent<PlayerAvatar>();
    GameObject* ring = GameObject::Create("Ring", &avatar->gameObject());
    auto* ringPicture = ring->AddComponent<engine::SpriteRenderer>();
    ringPicture->sprite = engine::Pictures().Get(map_pictures::kHeroRing);
    avatar->outerRing = ringPicture;
    GameObject* scaled = GameObject::Create("Figure", &avatar->gameObject());
    scaled->transform().localPosition = {0.0f, -0.25f, 0.0f};
    scaled->transform().localScale = {HexagonAvatar::kMapScale, HexagonAvatar::kMapScale, 1.0f};
    avatar->figureParent = scaled;
    avatar->CreateFigure(CombatSkin::banditPlayer);
    return avatar;
}

// Gold, level and experience, life, and the potion that can be drunk.
void BuildStatus(const Box& canvas, PlayerController& hero) {
    const Box status = canvas.WoodPanel("Status")
                           .At(anchor::kTopLeft, {theme::kGap, -theme::kGap}, kStatusSize)
                           .Ground(Tone::Dark);
    const Box column = status.Column("Rows", theme::kGap / 2).Padding(Insets::All(theme::kGap + 8));

    const Box levelRow = column.Group("Level").Height(kRowHeight);
    hero.levelLabel = levelRow.Label("Label").Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Left);
    const Box goldRow = levelRow.Row("Gold", theme::kGap / 3).At(anchor::kRight).FitWidth();
    goldRow.Picture("Icon", icon_pictures::kGold).Size(kSmallIcon);
    hero.goldLabel = goldRow.Label("Label").Font(theme::kBodyFont).FitWidth();

    hero.experienceBar = column.Bar("Experience", palette::kEmber).Height(kStatusBarSize.y);
    const Box lifeRow = column.Row("Life", theme::kGap / 3).Height(kRowHeight);
    lifeRow.Picture("Icon", icon_pictures::kHeart).Size(kSmallIcon);
    hero.lifeBar = lifeRow.Bar("Bar", palette::kRed).Size(kStatusBarSize);

    engine::WeakRef<PlayerController> drinker = &hero;
    const auto potion = canvas.IconButton("Potion", icon_pictures::kPotion, [drinker] {
        if (PlayerController* player = drinker.get()) player->DrinkPot();
    });
    potion.At(anchor::kTopLeft, {theme::kGap, -2 * theme::kGap - kStatusSize.y}, kPotionButtonSize);
    hero.potButton = potion;
    hero.potLabel = potion.Badge("Count");
}

}  // namespace

void BuildMapView(GameObject& view, GameObject& gameController) {
    gameController.AddComponent<WayFinder>();

    GameObject* cameraObject = GameObject::Create("Camera", &view);
    cameraObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
    cameraObject->AddComponent<engine::Camera>();
    auto* follow = cameraObject->AddComponent<CameraController>();

    auto* generator = view.AddComponent<LevelGenerator>();

    GameObject* player = GameObject::Create("Player", &view);
    player->SetTag(PlayerLife::kTag);
    auto* hero = player->AddComponent<PlayerController>();
    hero->levelGenerator = generator;
    hero->cameraObj = follow;
    hero->playerArriveSound = engine::Sounds().Get(sound_paths::kPlayerArrive);
    hero->playerAvatar = BuildHero(*player);
    generator->player = hero;
    follow->player = player;

    const Box canvas = Box(*GameObject::Create("Canvas", &view)).Add<engine::ui::Canvas>();
    BuildStatus(canvas, *hero);
    gameController.GetComponent<ReferenceScene>()->levelCanvas = &canvas.object();
}

}  // namespace emberlore
