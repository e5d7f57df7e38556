#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "frame/panels/abstract_panel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace emberlore {

class AudioFadeInOut;
class PlayerController;

// The map's bonfire: while the hero rests his life rises to full, 15 s for a whole bar, and the panel shows
// the fire burning down and the time left. It belongs to the map and is never destroyed; a rest puts it on
// the panel stack and its end takes it off.
class RestPanel final : public AbstractPanel {
public:
    static constexpr float kFullRestSeconds = 15.0f;

    // Makes it, idle, under the map's canvas.
    static RestPanel& Build(engine::GameObject& canvas);

    // The rest button: ends a rest, or begins one unless the hero walks.
    void ToggleRest();
    void BeginRest();
    void EndRest();

    void Pause() override;
    void Continue() override;
    PanelType GetPanelType() const override { return PanelType::rest; }

    // The part that is seen; hidden while idle, paused or behind another view.
    engine::GameObject& window() const { return *window_; }

    float startTime = 0.0f;
    float duration = 0.0f;
    float startLife = 0.0f;
    int currentImageIndex = -1;
    bool isHidden = false;
    bool isPaused = false;
    bool isActive = false;

    // Set in the scene.
    engine::ui::Text* timeLabel = nullptr;
    engine::WeakRef<engine::GameObject> levelRef;
    engine::WeakRef<PlayerController> playerRef;
    engine::WeakRef<engine::GameObject> leaveLabel;
    engine::ui::Image* lifeBar = nullptr;
    engine::GameObject* bonfirePanel = nullptr;
    std::vector<engine::SpritePtr> bonfireImages;  // in burning order
    engine::ui::Image* bonfireObject = nullptr;
    AudioFadeInOut* audioFadeInOut = nullptr;

private:
    void Start() override;
    void Update() override;

    void FrameStep();
    void UpdateVisibility();

    engine::GameObject* window_ = nullptr;
};

}  // namespace emberlore
