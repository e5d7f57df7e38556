/*
 * Keeps the map's camera on the hero: it jumps there when enabled, then closes in a little with
 * each LateUpdate. The velocity is kept between frames, and without a hero the camera stays where
 * it is.
 */
#include "world/camera_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "frame/views/map_zoom.h"

namespace emberlore {

float CameraController::CameraSize() {
    // The namespace is needed: the bare name would find this method and call it without end.
    return emberlore::CameraSize();
}

float CameraController::NormalizedCameraSize() {
    return emberlore::NormalizedCameraSize();
}

void CameraController::OnEnable() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = NormalizedCameraSize();
    MoveToPlayer();
}

void CameraController::MoveToPlayer() {
    // Speed left from before the jump would carry the camera off the hero again.
    velocity = {};
    const engine::GameObject* hero = player.get();
    if (!hero) return;
    const engine::Vec3 at = hero->transform().position();
    engine::Transform& own = transform();
    own.SetPosition({at.x + offsetX, at.y + offsetY, own.position().z});
}

void CameraController::LateUpdate() {
    const engine::GameObject* hero = player.get();
    if (!hero) return;
    const engine::Vec3 target = hero->transform().position();
    engine::Transform& own = transform();
    const engine::Vec3 at = own.position();
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    own.SetPosition({SmoothDamp(at.x, target.x + offsetX, velocity.x, smoothTime, dt),
                     SmoothDamp(at.y, target.y + offsetY, velocity.y, smoothTime, dt), at.z});
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any frame time, so a long frame cannot
    // make the spring swing out.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace emberlore
