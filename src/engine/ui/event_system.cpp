/*
 * Turns each frame's touches and wheel movement into events for UI controls and world colliders.
 * Each finger has two tracks, one for the world and one for the UI, which are fed the object under
 * the finger on their side. A track outlives the lift by one frame, so that the release is
 * followed before the pointer leaves.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/input/script.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

constexpr float kDragDistance = 16.0f;  // canvas units

GameObject* TopmostCollider(Vec2 screenPoint) {
    // The main view maps world to screen, so its inverse takes the touch into the world.
    const auto colliders = OverlapPoint(Camera::MainView().Inverse().Apply(screenPoint));
    return colliders.empty() ? nullptr : &colliders.front()->gameObject();
}

}  // namespace

GameObject* Raycast(Vec2 screenPoint) {
    const auto canvases = Canvas::Sorted();
    // Sorted() runs back to front, so the reverse walk meets the topmost canvas first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = (*canvas)->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

Vec2 ScreenPointOf(GameObject& object) {
    // UI rectangles are already in screen pixels and bypass the camera.
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->WorldRect().center();
    const auto* collider = object.GetComponent<Collider>();
    return Camera::MainView().Apply(object.transform().TransformPoint(collider ? collider->offset : Vec2{}));
}

std::optional<Vec2> LocatePath(std::string_view path) {
    GameObject* object = FindActivePath(path);
    return object ? std::optional(ScreenPointOf(*object)) : std::nullopt;
}

void EventSystem::Install() {
    Service<EventSystem>();
}

EventSystem::EventSystem()
    : frame_(Runtime::Current().events().beforeUpdate.Connect([this] { Dispatch(); })) {}

void EventSystem::Dispatch() {
    // Must come first: a finger id that is used again this frame then starts with fresh tracks.
    ForgetLiftedPointers();
    const Input& input = Input::Current();
    // Touches are in pixels, so the distance is scaled: at 1280x720 the 16 units become about 10.7
    // pixels.
    const float dragDistance = kDragDistance * Canvas::ScaleFactor();
    for (const Touch& touch : input.touches()) {
        Pointer& pointer = pointers_[touch.fingerId];
        // The world goes first: it may ask whether a control covers the point, and a control may vanish when
        // it is pressed.
        GameObject* control = Raycast(touch.position);
        pointer.world.Follow(touch, TopmostCollider(touch.position), dragDistance);
        pointer.ui.Follow(touch, control, dragDistance);
        pointer.lifted = !touch.IsDown();
    }
    if (input.scrollDelta() != 0.0f)
        Send(FindHandler<WheelHandler>(Raycast(input.pointerPosition())), &WheelHandler::OnWheel,
             input.scrollDelta());
}

void EventSystem::ForgetLiftedPointers() {
    for (auto& [finger, pointer] : pointers_) {
        if (!pointer.lifted) continue;
        pointer.world.Leave();
        pointer.ui.Leave();
    }
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.lifted; });
}

}  // namespace engine::ui
