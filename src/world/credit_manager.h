#pragma once

#include "engine/core/component.h"
#include "engine/ui/scroll_rect.h"

namespace emberlore {

// Scrolls the credits up by a twentieth of their height a second, until the player takes them in hand.
class CreditManager final : public engine::Component {
public:
    static constexpr double kSpeed = 0.05;  // of the credits' height a second

    engine::ui::ScrollRect* scrollRect = nullptr;
    bool playerClicked = false;

    void OnPlayerDrag() { playerClicked = true; }
    void Back();

private:
    void Start() override;
    void Update() override;

    double loadedAt_ = 0.0;
};

// The credits scene: after the story's last quest, and back to the level scene.
void BuildCreditsScene();

}  // namespace emberlore
