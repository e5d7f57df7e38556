/*
 * Moves the camera against the leading finger. Each Update works with the stack as the frame
 * before left it and refreshes it at the end, so a finger leads at the earliest one frame after
 * touching down. The first frame of a drag only records where finger and camera are.
 */
#include "world/camera_drag.h"

#include <optional>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "frame/utility.h"

namespace emberlore {

namespace {

struct DragState {
    bool ignoreUI = false;
};

bool HasEnded(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

}  // namespace

bool& CameraDrag::ignoreUI() {
    return engine::Service<DragState>().ignoreUI;
}

void CameraDrag::OnEnable() {
    touchStack.clear();
    isDragging = false;
}

void CameraDrag::Update() {
    const engine::Input& input = engine::Input::Current();
    // The finger that came first leads, even when others touch down after it.
    std::optional<engine::Touch> first;
    for (const int fingerId : touchStack) {
        if ((first = input.FindTouch(fingerId))) break;
    }

    // Lifting the leading finger ends the drag, so the next finger starts from its own origin and
    // the map does not jump.
    if (!first || HasEnded(*first)) {
        isDragging = false;
    } else if (const engine::Vec2 pointer = first->position;
               ignoreUI() || !Utility::IsPointerOverUIElement(pointer)) {
        if (isDragging) {
            MoveTo(pointer);
        } else {
            dragOrigin = pointer;
            positionOrigin = transform().position();
            isDragging = true;
        }
    }
    UpdateTouchStack();
}

void CameraDrag::MoveTo(engine::Vec2 pointer) {
    const engine::Camera* view = engine::Camera::Main();
    if (!view) return;
    // Both points go through the camera as it stands now, so its own movement since the start
    // cancels out.
    const engine::Vec2 delta = view->ScreenToWorldPoint(pointer) - view->ScreenToWorldPoint(dragOrigin);
    const engine::Vec3 next{positionOrigin.x - delta.x, positionOrigin.y - delta.y, positionOrigin.z};
    // A step that would leave the cells is dropped whole, and the camera waits at its last good
    // place.
    if (engine::OverlapCircle({next.x, next.y}, kCellReach).empty()) return;
    transform().SetPosition(next);
}

void CameraDrag::UpdateTouchStack() {
    for (const engine::Touch& touch : engine::Input::Current().touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            touchStack.push_back(touch.fingerId);
        } else if (HasEnded(touch)) {
            std::erase(touchStack, touch.fingerId);
        }
    }
}

}  // namespace emberlore
