#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberlore {

// The map's camera: it follows the hero on a critically damped spring.
class CameraController final : public engine::Component {
public:
    // From the zoom setting: 2 gives 10, 1 gives 8, anything else 6.5.
    static float CameraSize();
    // Raised on screens narrower than 16:9, so that they show as much to the sides.
    static float NormalizedCameraSize();

    // Jumps to the hero.
    void MoveToPlayer();

    engine::WeakRef<engine::GameObject> player;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float smoothTime = 0.25f;
    engine::Vec2 velocity;

private:
    void OnEnable() override;
    void LateUpdate() override;
};

// One step of a critically damped spring toward target, as a camera follows without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace emberlore
