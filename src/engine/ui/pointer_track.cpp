/*
 * Keeps the state of one touch from frame to frame and tells objects what changed. The first frame
 * picks the objects that will hear of the press and the drag; later frames update drag and hover,
 * and the last one ends both. Objects are held weakly because a handler may destroy them between
 * two events.
 */
#include "engine/ui/pointer_track.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

void PointerTrack::Follow(const Touch& touch, GameObject* hit, float dragDistance) {
    event_.fingerId = touch.fingerId;
    event_.position = touch.position;
    event_.delta = touch.deltaPosition;
    if (touch.phase == TouchPhase::Began) return Begin(hit);
    // A cancelled touch counts as being over nothing, so it cannot end in a click.
    if (touch.phase == TouchPhase::Canceled) hit = nullptr;
    // This also runs in the touch's last frame, so a quick flick that covers the distance only
    // then still becomes a drag.
    Move(hit, dragDistance);
    if (!touch.IsDown()) End(hit);
}

void PointerTrack::Begin(GameObject* hit) {
    event_.pressPosition = event_.position;
    pressed_ = FindHandler<PressHandler>(hit);
    dragged_ = FindHandler<DragHandler>(hit);
    Hover(hit);
    Send(dragged_.get(), &DragHandler::OnPotentialDrag, event_);
    Send(pressed_.get(), &PressHandler::OnPointerDown, event_);
}

void PointerTrack::Move(GameObject* hit, float dragDistance) {
    if (dragged_ && !dragging_ && Vec2::Distance(event_.position, event_.pressPosition) >= dragDistance) {
        dragging_ = true;
        // Scrolling a list must not press the row that travels along under the finger.
        if (pressed_ != dragged_) Release();
        Send(dragged_.get(), &DragHandler::OnBeginDrag, event_);
    }
    // During a drag the dragged object stays hovered, even when the finger slides off it.
    Hover(dragging_ ? dragged_.get() : hit);
    if (dragging_ && event_.delta != Vec2{}) Send(dragged_.get(), &DragHandler::OnDrag, event_);
}

void PointerTrack::End(GameObject* hit) {
    // Has to be worked out before Release, which empties pressed_.
    GameObject* clicked = pressed_ == FindHandler<PressHandler>(hit) ? pressed_.get() : nullptr;
    Release();
    Send(clicked, &PressHandler::OnPointerClick, event_);
    if (dragging_) Send(dragged_.get(), &DragHandler::OnEndDrag, event_);
}

void PointerTrack::Release() {
    // Emptied before the call, so a press gets a single OnPointerUp whether a drag or the lifted
    // finger ends it.
    Send(std::exchange(pressed_, nullptr).get(), &PressHandler::OnPointerUp, event_);
}

void PointerTrack::Hover(GameObject* hit) {
    std::vector<WeakRef<GameObject>> now;
    for (GameObject* object = hit; object; object = object->parent()) now.emplace_back(object);
    // Only the differences are told: when the finger moves between two children of one parent, the
    // parent hears nothing.
    const auto before = std::exchange(hovered_, now);
    for (const auto& object : before) {
        if (std::ranges::find(now, object) == now.end())
            Send(object.get(), &HoverHandler::OnPointerExit, event_);
    }
    for (const auto& object : now) {
        if (std::ranges::find(before, object) == before.end())
            Send(object.get(), &HoverHandler::OnPointerEnter, event_);
    }
}

}  // namespace engine::ui
