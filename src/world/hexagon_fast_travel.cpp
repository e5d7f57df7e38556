/*
 * Lets a cell show a marker that carries the hero to it on a tap. ToggleFastTravel makes the
 * marker on first show, binds it to its cell through Initialize and then hands each call to
 * SetActive, which decides whether it can be used and how it looks. OnPointerClick relies on the
 * isInteractable flag stored there, so the marker is only as current as the last SetActive call: a
 * visit made in between changes nothing until the next one.
 */
#include "world/hexagon_fast_travel.h"

#include "art/map_pictures.h"
#include "art/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/text/world_text.h"
#include "frame/localization/game_texts.h"
#include "frame/utility.h"
#include "sounds/sound_paths.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/map_controller.h"
#include "world/player_controller.h"
#include "world/render_order.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Color kLocked{0.8f, 0.8f, 0.8f, 1.0f};
// In world units, to fit the banner of the picture.
constexpr float kFontSize = 0.4f;
constexpr float kSmallestFontSize = 0.24f;

}  // namespace

void HexagonFastTravel::Build(GameObject& root) {
    auto* marker = root.AddComponent<HexagonFastTravel>();
    marker->travelSprite = engine::Pictures().Get(map_pictures::kFastTravelMarker);
    marker->checkpointSprite = engine::Pictures().Get(map_pictures::kReturnMarker);
    marker->travelSound = engine::Sounds().Get(sound_paths::kFastTravel);

    engine::SpriteRenderer* picture = AddMapPicture(root, "Picture", map_pictures::kFastTravelMarker);
    marker->picture = picture;

    auto* text = GameObject::Create("Text", &root)->AddComponent<engine::WorldText>();
    text->rect = engine::Rect::Around(map_pictures::kCellLabel.centre, map_pictures::kCellLabel.size);
    text->style.fontSize = kFontSize;
    text->style.minFontSize = kSmallestFontSize;
    text->style.bold = true;
    text->style.wrap = false;
    text->outline = palette::kInk;
    marker->travelText = text;

    // The whole marker takes the tap, so that it never reaches the cell below.
    const engine::Rect bounds = picture->LocalBounds();
    // Measured once, from the travel picture. SetActive later swaps the sprite without measuring
    // again, so both pictures share this tap area. The picture sits at the root's origin, which is
    // why its local bounds serve here unchanged.
    auto* area = root.AddComponent<engine::BoxCollider>();
    area->offset = bounds.center();
    area->size = {bounds.width, bounds.height};

    marker->anim = root.AddComponent<engine::Animator>("Animators/FastTravelMarker");
}

// The cell must have been through HexagonGame::Instantiate first, because RenderIndex() is read
// only once here and is 0 until then.
void HexagonFastTravel::Initialize(HexagonGame& cell) {
    parent = &cell;
    if (engine::SpriteRenderer* sprite = picture.get())
        sprite->sortingOrder = cell.RenderIndex() + RenderOrder::SOCKEL;
    if (engine::WorldText* text = travelText.get())
        text->sortingOrder = cell.RenderIndex() + RenderOrder::FAST_TRAVEL_TEXT;
}

void HexagonFastTravel::SetActive(bool value, bool isReturnCell) {
    isCheckpoint = isReturnCell;
    gameObject().SetActive(value);
    const HexagonGame* cell = parent.get();
    // The return cell is open even if the hero never set foot on it; any other cell needs the
    // visited flag that UnlockNeighbours sets. A city not yet visited, with isReturnCell false,
    // thus gets the grey tint, no animation and the VisitToUnlock text.
    isInteractable = isCheckpoint || (cell && cell->hexagonSave().visited);

    if (engine::Animator* animator = anim.get()) {
        animator->SetEnabled(isInteractable);
        // A locked marker stands still where it belongs, not wherever the bob left it.
        if (!isInteractable) transform().SetLocalPosition({});
    }
    const engine::Color tint = isInteractable ? engine::Color::White() : kLocked;
    if (engine::SpriteRenderer* sprite = picture.get()) {
        sprite->sprite = isCheckpoint ? checkpointSprite : travelSprite;
        sprite->color = tint;
    }
    if (engine::WorldText* text = travelText.get()) {
        text->color = tint;
        // Locked is asked first, which cannot hide GoBack: a return cell is always interactable.
        text->text = !isInteractable ? GameTexts::HexagonFastTravel::VisitToUnlock.Value()
                     : isCheckpoint  ? GameTexts::HexagonFastTravel::GoBack.Value()
                                     : GameTexts::HexagonFastTravel::Travel.Value();
    }
}

// On the lift rather than the touch, so that a drag of the overview that begins on a marker is no journey.
void HexagonFastTravel::OnPointerClick(const engine::ui::PointerEvent& event) {
    if (Utility::IsPointerOverUIElement(event.position) || !isInteractable) return;
    HexagonGame* cell = parent.get();
    PlayerController* hero = PlayerController::Instance();
    if (!cell || !hero) return;

    if (auto* source = Utility::GetGameControllerComponent<engine::AudioSource>())
        source->PlayOneShot(travelSound);
    // The hero is moved before Arrived, which looks at the tile under him. Passing true skips the
    // quest check and keeps a city from opening its merchant and a signpost from sending him
    // straight on to another level; the reveal around the cell still happens.
    hero->MoveToPosition(*cell);
    cell->Arrived(true);
    if (const GameObject* level = GameObject::FindWithTag("Level")) {
        if (MapController* overview = level->GetComponent<MapController>()) overview->SetMap(false);
    }
}

// The cell keeps its marker; it is made when first shown.
void HexagonGame::ToggleFastTravel(bool value, bool isCheckpoint) {
    HexagonFastTravel* marker = nullptr;
    if (const GameObject* existing = fastTravel_.get()) marker = existing->GetComponent<HexagonFastTravel>();
    if (!marker) {
        // Hiding a marker that was never made must not create one.
        if (!value) return;
        marker = &engine::Instantiate<HexagonFastTravel>(HexagonFastTravel::kTemplate, &gameObject());
        marker->Initialize(*this);
        fastTravel_ = &marker->gameObject();
    }
    marker->SetActive(value, isCheckpoint);
}

}  // namespace emberlore
