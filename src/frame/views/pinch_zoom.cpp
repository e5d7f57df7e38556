/*
 * Turns the frame's change in finger distance into a new orthographic size, held between two
 * limits fitted to the screen, and scales the optional background along with it.
 */
#include "frame/views/pinch_zoom.h"

#include <algorithm>

#include "engine/input/input.h"
#include "frame/views/map_zoom.h"

namespace emberlore {

namespace {

float ForThisScreen(float size) {
    return size * NormalizedCameraSize() / CameraSize();
}

}  // namespace

void PinchZoom::OnEnable() {
    cameraObj->orthographicSize = ForThisScreen(defaultZoom);
}

void PinchZoom::Start() {
    if (backgroundImage) defaultBackgroundSize_ = backgroundImage->transform().localScale().xy();
}

void PinchZoom::Update() {
    // Fingers moving apart give a negative diff, so the size shrinks and the view comes closer.
    if (const float apart = engine::Input::Current().PinchDelta(); apart != 0.0f) ChangeZoom(-apart);
}

void PinchZoom::ChangeZoom(float diff) {
    float& size = cameraObj->orthographicSize;
    size = std::clamp(size + zoomSpeed * diff, ForThisScreen(minZoom), ForThisScreen(maxZoom));
    if (backgroundImage) {
        // At size 20 with a defaultZoom of 10 the background doubles.
        const engine::Vec2 scale = defaultBackgroundSize_ * (size / defaultZoom);
        backgroundImage->transform().SetLocalScale({scale.x, scale.y, 0.0f});
    }
}

}  // namespace emberlore
