#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace emberlore {

// Zooms a camera with two fingers, or the mouse wheel. The sizes are those of a 16:9 screen.
class PinchZoom final : public engine::Component {
public:
    // diff: how many pixels the fingers came closer.
    void ChangeZoom(float diff);

    float defaultZoom = 10.0f;
    float minZoom = 7.0f;
    float maxZoom = 20.0f;
    float zoomSpeed = 0.1f;
    engine::WeakRef<engine::Camera> cameraObj;
    engine::WeakRef<engine::GameObject>
        backgroundImage;  // optional; scaled so that it keeps filling the view

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    engine::Vec2 defaultBackgroundSize_;
};

}  // namespace emberlore
