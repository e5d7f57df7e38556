/*
 * Gathers raw pointer, wheel and key events and turns them into a steady picture of each frame.
 * Between frames, events change the presses and the pending values; BeginFrame then moves these
 * into the touches, scroll and keys that callers read. Each press advances by at most one reported
 * phase per frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/service.h"

namespace engine {

namespace {
constexpr float kPinchPixelsPerNotch = 10.0f;
}

Input& Input::Current() {
    return Service<Input>();
}

// Skips presses that have ended, so a finger can land again while its last press is still being
// reported.
Input::Press* Input::HeldPress(int fingerId) {
    const auto it =
        std::ranges::find_if(presses_, [&](const Press& p) { return p.fingerId == fingerId && !p.ending; });
    return it == presses_.end() ? nullptr : &*it;
}

void Input::PointerDown(int fingerId, Vec2 position) {
    if (HeldPress(fingerId)) return;
    presses_.push_back({.fingerId = fingerId, .position = position, .reportedPosition = position});
}

void Input::PointerMove(int fingerId, Vec2 position) {
    pointerPosition_ = position;
    if (Press* press = HeldPress(fingerId)) press->position = position;
}

void Input::PointerUp(int fingerId, Vec2 position) {
    if (Press* press = HeldPress(fingerId)) {
        press->position = position;
        press->ending = TouchPhase::Ended;
    }
}

void Input::CancelTouches() {
    for (Press& press : presses_) {
        if (!press.ending) press.ending = TouchPhase::Canceled;
    }
}

// Down at (10, 10), a move to (30, 10) and up, all before one frame, give Began at (10, 10), then
// Ended at (30, 10) with a delta of (20, 0).
Touch Input::Report(Press& press) {
    // A press always shows as Began first, at the point where it landed, whatever has happened since.
    Touch touch{.fingerId = press.fingerId, .position = press.reportedPosition};
    if (press.reportedPhase) {
        touch.position = press.position;
        touch.deltaPosition = press.position - press.reportedPosition;
        touch.phase =
            press.ending.value_or(touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved);
    }
    press.reportedPosition = touch.position;
    press.reportedPhase = touch.phase;
    return touch;
}

void Input::BeginFrame() {
    scroll_ = std::exchange(pendingScroll_, 0.0f);
    keys_ = std::exchange(pendingKeys_, {});
    touches_.clear();
    for (Press& press : presses_) {
        // One touch per finger and frame, the oldest press first. Of two quick taps, the second
        // begins in the third frame, after the first has shown Began and Ended.
        if (!FindTouch(press.fingerId)) touches_.push_back(Report(press));
    }
    // A waiting press has neither an ending nor a reported phase, and two empty optionals are
    // equal; without the first test it would be dropped unseen.
    std::erase_if(presses_, [](const Press& p) { return p.ending && p.reportedPhase == p.ending; });

    if (touches_.empty()) return;
    const auto landed = std::ranges::find(touches_, TouchPhase::Began, &Touch::phase);
    pointerPosition_ = (landed == touches_.end() ? touches_.front() : *landed).position;
}

std::optional<Touch> Input::FindTouch(int fingerId) const {
    const auto it = std::ranges::find(touches_, fingerId, &Touch::fingerId);
    return it == touches_.end() ? std::nullopt : std::optional(*it);
}

// Taking off the deltas gives last frame's positions: fingers that were 100 pixels apart and are
// now 120 give 20, as do two wheel notches.
float Input::PinchDelta() const {
    if (touches_.size() != 2) return scroll_ * kPinchPixelsPerNotch;
    const Touch& a = touches_[0];
    const Touch& b = touches_[1];
    return Vec2::Distance(a.position, b.position) -
           Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
}

}  // namespace engine
