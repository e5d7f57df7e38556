/*
 * Turns the platform's raw touches into at most one left and one right finger, plus a list of down
 * and up events. Each CheckTouches call drops the events of the call before, frees the slots of
 * lifted fingers and then goes through the current touches. Events and slots can therefore be read
 * until the next call. A swipe's direction comes from the short position history that each
 * CombatTouch keeps.
 */
#include "hero/combat/combat_touch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace emberlore {

namespace {

// Swipes are measured in world units, so the thresholds do not depend on the screen's pixel count.
engine::Vec2 ToWorld(const engine::Vec3& screen) {
    return engine::Camera::MainView().Inverse().Apply({screen.x, screen.y});
}

}  // namespace

// The landing point is not put into the history here; the caller adds it with AddPosition.
CombatTouch::CombatTouch(int id, engine::Vec2 firstPosition)
    : isRightTouch(firstPosition.x < 0.5f * engine::Input::Current().screenSize().x),
      touchId(id),
      startTime_(static_cast<float>(engine::Time::time())) {}

// Compares the oldest kept position with the newest, and the longer axis decides. With a threshold
// of 2.5, dx = 3 and dy = -2 give right, while dx = 2 and dy = -2 give center. Equal lengths count
// as vertical, and a distance exactly at the threshold is still center.
CombatTouch::Direction CombatTouch::GetDirection() const {
    if (lastPositions_.size() < 2) return Direction::center;
    const engine::Vec2 oldest = ToWorld(lastPositions_.front());
    const engine::Vec2 newest = ToWorld(lastPositions_.back());
    const float dx = newest.x - oldest.x;
    const float dy = newest.y - oldest.y;
    const float threshold = isRightTouch ? rightSwipeThreshold : leftSwipeThreshold;
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) <= threshold) return Direction::center;
        return dx > 0.0f ? Direction::right : Direction::left;
    }
    if (std::abs(dy) <= threshold) return Direction::center;
    return dy > 0.0f ? Direction::up : Direction::down;
}

double CombatTouch::GetTimeDelate() const {
    return engine::Time::time() - static_cast<double>(startTime_);
}

// Dropping the oldest entries makes GetDirection judge the recent movement, not the whole path
// since the finger landed.
void CombatTouch::AddPosition(engine::Vec2 position) {
    lastPositions_.emplace_back(position.x, position.y, 0.0f);
    while (lastPositions_.size() > kKeptPositions) lastPositions_.pop_front();
}

std::unique_ptr<CombatTouchController> CombatTouchController::GetPlatformSpecificTouchController() {
    return std::make_unique<CombatTouchControllerPhone>();
}

// Asking does not consume the event, so several readers can see the same one.
bool CombatTouchController::HasEventOccurred(CombatTouchEvents touchEvent) const {
    return std::ranges::find(lastEvents_, touchEvent) != lastEvents_.end();
}

void CombatTouchController::ClearEvents() {
    // A lifted finger stays readable, with its last positions, through the frame in which it was lifted.
    if (HasEventOccurred(CombatTouchEvents::leftUp)) leftTouch_.reset();
    if (HasEventOccurred(CombatTouchEvents::rightUp)) SetRightTouch(std::nullopt);
    // Has to come last, since the up events tell which slots to free.
    lastEvents_.clear();
}

void CombatTouchControllerPhone::CheckTouches() {
    ClearEvents();
    for (const engine::Touch& touch : engine::Input::Current().touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                NewTouch(touch.fingerId, touch.position);
                // Only after NewTouch does a slot carry this id; the other way round, the starting
                // point would be lost.
                UpdatePosition(touch.fingerId, touch.position);
                break;
            // A resting finger adds positions too, so a swipe that stops fades back to center once
            // the older points have dropped out.
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: UpdatePosition(touch.fingerId, touch.position); break;
            // A finger whose tracking the platform gave up (the window lost the focus, say) ends as if it
            // were lifted there; otherwise it would block or attack for ever.
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                // The lifting point is added first, so that it still counts towards the swipe's
                // direction.
                UpdatePosition(touch.fingerId, touch.position);
                EndTouch(touch.fingerId);
                break;
        }
    }
}

// The first finger on a side keeps it. A second one there is ignored until it lifts, because no
// slot holds its id and later updates find no match.
void CombatTouchControllerPhone::NewTouch(int fingerId, engine::Vec2 position) {
    CombatTouch touch(fingerId, position);
    if (touch.IsLeftTouch()) {
        if (leftTouch_) return;
        leftTouch_ = touch;
        lastEvents_.push_back(CombatTouchEvents::leftDown);
    } else {
        if (RightTouch()) return;
        SetRightTouch(touch);
        lastEvents_.push_back(CombatTouchEvents::rightDown);
    }
}

void CombatTouchControllerPhone::UpdatePosition(int fingerId, engine::Vec2 position) {
    if (leftTouch_ && leftTouch_->touchId == fingerId) leftTouch_->AddPosition(position);
    if (rightTouch_ && rightTouch_->touchId == fingerId) rightTouch_->AddPosition(position);
}

// Only records the event; the slot stays filled until ClearEvents runs at the start of the next
// CheckTouches.
void CombatTouchControllerPhone::EndTouch(int fingerId) {
    if (RightTouch() && RightTouch()->touchId == fingerId)
        lastEvents_.push_back(CombatTouchEvents::rightUp);
    else if (leftTouch_ && leftTouch_->touchId == fingerId)
        lastEvents_.push_back(CombatTouchEvents::leftUp);
}

}  // namespace emberlore
