#pragma once

#include <string_view>

#include "engine/core/game_object.h"

// The player's finger and keyboard for tests. Everything goes through the running engine's real input path,
// so a covered or hidden control does not react, and steps as many frames as it takes.
namespace testing_support {

// A screen point, or the point where an object (UI or world) is shown.
class TouchPoint {
public:
    TouchPoint(engine::Vec2 screenPoint) : point_(screenPoint) {}
    TouchPoint(engine::GameObject& object);
    TouchPoint(engine::Component& component) : TouchPoint(component.gameObject()) {}
    // Null throws.
    TouchPoint(engine::GameObject* object);
    TouchPoint(engine::Component* component) : TouchPoint(component ? &component->gameObject() : nullptr) {}
    // "Name/child/child" among the active objects; throws when there is none.
    TouchPoint(const char* path);

    engine::Vec2 point() const { return point_; }

private:
    engine::Vec2 point_;
};

void FingerDown(TouchPoint at, int finger = 0);
void FingerMove(TouchPoint to, int finger = 0);
void FingerUp(TouchPoint at, int finger = 0);

void Tap(TouchPoint at);
void Hold(TouchPoint at, double seconds);
// Lifts the finger while it still moves.
void Drag(TouchPoint from, TouchPoint to, int frames = 10);
void TypeText(std::string_view text);

}  // namespace testing_support
