/*
 * Draws an area as one bitmap by building a short-lived scene for it. PreviewOf builds the level,
 * gives each hexagon a game object with its pictures and labels, sets a camera and the screen size
 * to fit, renders one frame and then takes the scene down again. It works on the engine's current
 * state, so it changes the screen size and advances the engine by a frame.
 */
#include "areas/area_preview.h"

#include "art/map_pictures.h"
#include "art/palette.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace emberlore::areas {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kPixelsPerUnit = 16;
constexpr float kMargin = 5;

void AddPicture(GameObject& cell, std::string_view path, int order) {
    auto* renderer = GameObject::Create("Picture", &cell)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Pictures().Get(path);
    // Callers pass the cell's row, so pictures of lower rows go over those of the rows above.
    renderer->sortingOrder = order;
}

void AddLabel(GameObject& cell, std::string text, float size, engine::Color color) {
    auto* label = GameObject::Create("Label", &cell)->AddComponent<engine::WorldText>();
    label->text = std::move(text);
    label->style.fontSize = size;
    label->color = color;
    label->sortingLayer = engine::SortingLayer::Foreground;
}

void AddEnemy(GameObject& cell, const Enemy& enemy, int levelBasis) {
    constexpr float kDiscSize = 2.2f;
    constexpr float kRimSize = 3.2f;
    constexpr float kDigitSize = 0.9f;
    constexpr engine::Color kRed = engine::Color::Hex(0xFF5040);
    // An elite gets a gold disc of 3.2 under the usual one of 2.2, and what sticks out is the rim.
    // The number comes last, on top of both.
    if (enemy.elite) AddLabel(cell, "●", kRimSize, palette::kGold);
    AddLabel(cell, "●", kDiscSize, enemy.IsAggressive() ? kRed : engine::Color::White());
    AddLabel(cell, std::to_string(enemy.RealLevel(levelBasis)), kDigitSize, palette::kInk);
}

void AddCell(GameObject& map, const AreaContent& content, const Hexagon& hexagon, Vec2 position) {
    GameObject& cell = *GameObject::Create("Cell", &map);
    cell.transform().SetLocalPosition(engine::Vec3(position));
    // The image number also carries the area; the remainder leaves the kind alone.
    const auto kind = static_cast<TileKind>(hexagon.imageNumber % kTileKindCount);
    AddPicture(cell, TilePicturePath(content.area, kind), hexagon.row);
    if (hexagon.type == CellType::city) AddPicture(cell, map_pictures::kMerchantMarker, hexagon.row);
    if (hexagon.type == CellType::signpost) AddPicture(cell, map_pictures::kSignpostMarker, hexagon.row);
    if (hexagon.HasBlockade()) AddPicture(cell, map_pictures::kBlockade, hexagon.row);
    if (const Enemy* enemy = content.EnemyOn(hexagon)) AddEnemy(cell, *enemy, hexagon.enemyLevelBasis);
}

}  // namespace

engine::Bitmap PreviewOf(const AreaContent& content) {
    GameObject* map = GameObject::Create("Preview");
    const Level level = content.Build();
    for (const Hexagon& hexagon : level.hexagons) {
        AddCell(*map, content, hexagon, level.WorldPosition(hexagon.Position()));
    }

    const Vec2 extent = level.WorldPosition({0, level.columns});
    const Vec2 view = extent + Vec2(kMargin, kMargin) * 2;
    GameObject* camera = GameObject::Create("Camera", map);
    // The margin is added on both sides, so the middle of the view is still half the extent.
    camera->transform().SetLocalPosition(engine::Vec3(extent / 2));
    camera->AddComponent<engine::Camera>()->orthographicSize = view.y / 2;
    // Screen and view keep the same proportions, so hexagons are not stretched: a view 40 units
    // high becomes 640 pixels.
    engine::Input::Current().SetScreenSize(view * kPixelsPerUnit);
    engine::Bitmap picture = engine::RenderFrame();
    GameObject::Destroy(map);
    engine::Engine::Current().StepFrames(1);
    return picture;
}

}  // namespace emberlore::areas
