#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Input::Finger& Input::FingerFor(int id) {
    for (auto& f : fingers_) {
        if (f.id == id) return f;
    }
    fingers_.push_back(Finger{id, {}, {}, false, false, false, false, false});
    return fingers_.back();
}

void Input::PointerDown(int fingerId, Vec2 position) {
    auto& f = FingerFor(fingerId);
    if (f.down && !f.ended) return;
    f.position = position;
    f.lastReported = position;
    f.down = true;
    f.began = true;
    f.ended = false;
    f.canceled = false;
    f.reportedBegan = false;
}

void Input::PointerMove(int fingerId, Vec2 position) {
    for (auto& f : fingers_) {
        if (f.id == fingerId && f.down) f.position = position;
    }
}

void Input::PointerUp(int fingerId, Vec2 position) {
    for (auto& f : fingers_) {
        if (f.id == fingerId && f.down) {
            f.position = position;
            f.ended = true;
        }
    }
}

void Input::PointerCancel(int fingerId) {
    for (auto& f : fingers_) {
        if (f.id == fingerId && f.down) {
            f.ended = true;
            f.canceled = true;
        }
    }
}

void Input::BeginFrame() {
    touches_.clear();
    scrollDeltaFrame_ = scrollDelta_;
    scrollDelta_ = 0.0f;
    for (auto& f : fingers_) {
        if (!f.down) continue;
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastReported;
        if (!f.reportedBegan) {
            // A press always shows as Began first, even when it was released within the same frame.
            t.phase = TouchPhase::Began;
            t.deltaPosition = {};
            f.reportedBegan = true;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.down = false;
        } else {
            t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.began = false;
        f.lastReported = f.position;
        touches_.push_back(t);
    }
    std::erase_if(fingers_, [](const Finger& f) { return !f.down; });
}

std::optional<Touch> Input::FindTouch(int fingerId) const {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) return t;
    }
    return std::nullopt;
}

}  // namespace engine
