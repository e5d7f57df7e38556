/*
 * Maps world to screen for the camera enabled last. Enabling appends a camera to one shared list
 * and disabling erases it, so the one enabled before it takes over again. Views are worked out on
 * each call, from the current screen size.
 */
#include "engine/render/camera.h"

#include "engine/core/service.h"
#include "engine/input/input.h"

namespace engine {

namespace {

struct ActiveCameras {
    std::vector<Camera*> inEnablingOrder;
};

// A screen 720 pixels high and a size of 5 give 72 pixels a unit, with the position at the
// screen's centre.
Affine ViewFrom(Vec2 position, float orthographicSize) {
    const Vec2 screen = Input::Current().screenSize();
    const float scale = screen.y / (2.0f * orthographicSize);
    return Affine::Translation(screen / 2.0f) * Affine::Scale({scale, scale}) *
           Affine::Translation(-position);
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Service<ActiveCameras>().inEnablingOrder;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewFrom({}, kDefaultSize);
}

Affine Camera::View() const {
    return ViewFrom(transform().position().xy(), orthographicSize);
}

void Camera::OnEnable() {
    Service<ActiveCameras>().inEnablingOrder.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<ActiveCameras>().inEnablingOrder, this);
}

}  // namespace engine
