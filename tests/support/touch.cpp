/*
 * Turns a target into a screen point and passes it to the running engine's input as finger or
 * keyboard events, stepping frames so that the engine reacts before the test goes on. FingerDown,
 * FingerMove and FingerUp each pass on one event and step once; Finger, Tap, Hold and Drag are
 * built from them. A TouchPoint is worked out when it is made, so it does not follow an object
 * that moves later.
 */
#include "support/touch.h"

#include <stdexcept>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/script.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace testing_support {

using engine::Engine;

TouchPoint::TouchPoint(engine::GameObject& object) {
    // Layout runs first, because a rectangle changed since the last frame would otherwise give an
    // old point.
    engine::ui::Canvas::LayOutAll();
    point_ = engine::ui::ScreenPointOf(object);
}

TouchPoint::TouchPoint(engine::GameObject* object) {
    if (!object) throw std::invalid_argument("no object to touch");
    *this = TouchPoint(*object);
}

TouchPoint::TouchPoint(const char* path) {
    engine::GameObject* object = engine::FindActivePath(path);
    if (!object) throw std::invalid_argument(std::string("no active object to touch at ") + path);
    *this = TouchPoint(*object);
}

void FingerDown(TouchPoint at, int finger) {
    engine::ui::EventSystem::Install();
    Engine::Current().input().PointerDown(finger, at.point());
    Engine::Current().Step();
}

void FingerMove(TouchPoint to, int finger) {
    Engine::Current().input().PointerMove(finger, to.point());
    Engine::Current().Step();
}

void FingerUp(TouchPoint at, int finger) {
    Engine::Current().input().PointerUp(finger, at.point());
    Engine::Current().Step();
}

void CancelTouches() {
    Engine::Current().input().CancelTouches();
    Engine::Current().Step();
}

TouchPoint ScreenFraction(float x, float y) {
    const engine::Vec2 size = Engine::Current().input().screenSize();
    return engine::Vec2{x * size.x, y * size.y};
}

TouchPoint WorldPoint(engine::Vec2 world) {
    return engine::Camera::MainView().Apply(world);
}

void Finger::Down(TouchPoint at) {
    position_ = at.point();
    FingerDown(at, id_);
}

void Finger::MoveTo(TouchPoint to) {
    position_ = to.point();
    FingerMove(to, id_);
}

void Finger::MoveBy(engine::Vec2 worldDelta) {
    const engine::Affine view = engine::Camera::MainView();
    // The position goes to world units, is shifted there and comes back, so the same delta covers
    // more pixels the closer the camera is.
    MoveTo(view.Apply(view.Inverse().Apply(position_) + worldDelta));
}

void Finger::Rest(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Current().Step();
}

void Finger::Up() {
    FingerUp(position_, id_);
}

void Tap(TouchPoint at) {
    Hold(at, 0.0);
}

void Hold(TouchPoint at, double seconds) {
    FingerDown(at);
    const double end = engine::Time::unscaledTime() + seconds;
    Engine::Current().StepUntil([end] { return engine::Time::unscaledTime() >= end; });
    FingerUp(at);
}

void Drag(TouchPoint from, TouchPoint to, int frames) {
    FingerDown(from);
    // With 10 frames, nine moves reach 1/10 to 9/10 of the way and the release itself makes the
    // last step; with 1 frame there is no move between press and release.
    const engine::Vec2 step = (to.point() - from.point()) / static_cast<float>(frames);
    for (int i = 1; i < frames; ++i) FingerMove(from.point() + step * static_cast<float>(i));
    FingerUp(to);
}

void TypeText(std::string_view text) {
    Engine::Current().input().Type(std::string(text));
    Engine::Current().Step();
}

}  // namespace testing_support
