/*
 * Registers a scene whose single step builds one object, a panel with the game's title over it.
 * Registering builds nothing yet: the scene keeps the function as its step.
 */
#include "app/demo_scene.h"

#include "art/palette.h"
#include "art/ui_pictures.h"
#include "engine/core/engine.h"
#include "engine/paint/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace emberlore {

namespace {

void BuildTitleCard() {
    auto* card = engine::GameObject::Create("Demo");
    auto* panel = card->AddComponent<engine::SpriteRenderer>();
    panel->sprite = engine::Pictures().Get(ui_pictures::kPanel);
    panel->size = {12.0f, 5.0f};
    auto* title = card->AddComponent<engine::WorldText>();
    title->text = "<b>Emberlore</b>";
    // The text takes the panel's size, 12 by 5, around the object's origin, so the size must be
    // set before this line.
    title->rect = engine::Rect::Around({}, *panel->size);
    title->style.fontSize = 1.4f;
    title->color = palette::kEmber;
    title->outline = palette::kInk;
}

}  // namespace

void RegisterDemoScene(engine::Engine& engine, int index) {
    engine.scenes().Register(index, {.name = "Demo", .steps = {BuildTitleCard}});
}

}  // namespace emberlore
