#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Image;
}

namespace emberlore {

class LevelGenerator;

// On the object tagged "Level": switches between the map, seen by the camera that follows the hero, and its
// overview, a camera the player drags across the map, from which he can travel to the places he knows.
class MapController final : public engine::Component {
public:
    // How long the map button rests after a switch, so that a double tap does not switch back at once.
    static constexpr double kBlockSeconds = 0.1;

    // While the overview is open, taps on cells do not move the hero.
    static bool isMapOpen();

    // The map button.
    void ToggleMap();
    void SetMap(bool shouldOpen);
    void RemoveBlock() { blockChange = false; }

    // Set in the scene.
    engine::AudioClipPtr mapOpenSound;
    engine::AudioClipPtr mapCloseSound;
    engine::SpritePtr openMapSprite;
    engine::SpritePtr closedMapSprite;
    engine::WeakRef<engine::GameObject> mapMask;
    engine::WeakRef<engine::GameObject> levelStatus;
    engine::WeakRef<engine::GameObject> potButton;
    engine::WeakRef<engine::GameObject> restButton;
    engine::WeakRef<engine::ui::Image> mapButton;
    engine::WeakRef<engine::GameObject> player;
    engine::WeakRef<engine::GameObject> cameraMain;
    engine::WeakRef<engine::GameObject> cameraMap;
    engine::WeakRef<LevelGenerator> levelGenerator;
    engine::WeakRef<engine::GameObject> restPanelRef;

    bool blockChange = false;

private:
    void OnEnable() override;

    // Every city and signpost that is revealed and free shows its marker while the overview is open, and its
    // merchant only while it is closed.
    void ToggleFastTravel(bool value);
};

}  // namespace emberlore
