/*
 * Switches the level scene between the camera that follows the hero and the overview camera. A tap
 * enters through ToggleMap, which refuses taps that come too early, plays the sound and passes the
 * opposite state to SetMap. SetMap updates the shared open flag, the buttons and the cameras, and
 * last the travel markers on the cells.
 */
#include "world/map_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "engine/ui/image.h"
#include "frame/utility.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"

namespace emberlore {

namespace {

// Kept in the engine, so that every test, like every run, starts with the overview closed.
struct OverviewState {
    bool isMapOpen = false;
};

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

bool MapController::isMapOpen() {
    return engine::Service<OverviewState>().isMapOpen;
}

void MapController::OnEnable() {
    SetMap(false);
}

void MapController::ToggleMap() {
    if (blockChange) return;
    // The map cannot be switched while the rest panel is on screen.
    if (const engine::GameObject* rest = restPanelRef.get(); rest && rest->activeInHierarchy()) return;
    blockChange = true;
    Invoke("RemoveBlock", kBlockSeconds, [this] { RemoveBlock(); });

    // The camera object itself tells the present state; without one the map counts as closed.
    const engine::GameObject* overview = cameraMap.get();
    const bool open = overview && overview->activeSelf();
    if (auto* source = Utility::GetGameControllerComponent<engine::AudioSource>())
        source->PlayOneShot(open ? mapCloseSound : mapOpenSound);
    SetMap(!open);
}

void MapController::SetMap(bool shouldOpen) {
    engine::Service<OverviewState>().isMapOpen = shouldOpen;
    SetShown(mapMask, shouldOpen);

    SetShown(potButton, !shouldOpen);
    SetShown(restButton, !shouldOpen);
    SetShown(levelStatus, !shouldOpen);

    if (engine::ui::Image* icon = mapButton.get())
        icon->sprite = shouldOpen ? closedMapSprite : openMapSprite;

    // The overview opens over the hero; it is placed first, so that it never shows a frame elsewhere.
    if (engine::GameObject* overview = cameraMap.get(); overview && shouldOpen) {
        if (const engine::GameObject* hero = player.get()) {
            const engine::Vec3 at = hero->transform().position();
            engine::Transform& own = overview->transform();
            // Only x and y follow the hero. The camera keeps its own z, and with it its depth in
            // front of the map.
            own.SetPosition({at.x, at.y, own.position().z});
        }
    }
    SetShown(cameraMain, !shouldOpen);
    SetShown(cameraMap, shouldOpen);

    ToggleFastTravel(shouldOpen);
}

void MapController::ToggleFastTravel(bool value) {
    const LevelGenerator* generator = levelGenerator.get();
    if (!generator || generator->HexTiles().empty()) return;
    const HexagonGame* returnCell = generator->GetCheckpoint();
    for (HexagonGame* cell : generator->HexTiles()) {
        if (!cell->hexagon().IsCheckpoint()) continue;
        // With value false this is false for each checkpoint, so closing the overview takes back
        // every marker that opening it showed.
        const bool shown =
            value && !cell->HasEnemy() && !cell->HasBlockade() && cell->hexagonSave().accessible;
        cell->ToggleFastTravel(shown, cell == returnCell);
        cell->ToggleMerchantMarkerVisibility(!value);
    }
}

}  // namespace emberlore
