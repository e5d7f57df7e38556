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

// The platform gives up every finger on the screen (the window lost the focus, say); steps a frame.
void CancelTouches();

// A point given as fractions of the screen's width and height, from the bottom left.
TouchPoint ScreenFraction(float x, float y);
// The screen point of a world point, through the main camera.
TouchPoint WorldPoint(engine::Vec2 world);

// One finger by its id that remembers where it is, so that a gesture can be written in world units of the
// main camera. Each call steps one frame.
class Finger {
public:
    explicit Finger(int id) : id_(id) {}

    void Down(TouchPoint at);
    void MoveTo(TouchPoint to);
    // By a distance in world units.
    void MoveBy(engine::Vec2 worldDelta);
    // Lies still on the screen for a number of frames.
    void Rest(int frames = 1);
    void Up();

    int id() const { return id_; }
    engine::Vec2 position() const { return position_; }

private:
    int id_;
    engine::Vec2 position_;
};

void Tap(TouchPoint at);
void Hold(TouchPoint at, double seconds);
// Lifts the finger while it still moves.
void Drag(TouchPoint from, TouchPoint to, int frames = 10);
void TypeText(std::string_view text);

}  // namespace testing_support
