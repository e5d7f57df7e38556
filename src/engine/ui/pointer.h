#pragma once

#include "engine/core/math.h"

namespace engine::ui {

// Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
};

// A component derives from these to hear of touches. A touch goes to the topmost UI element under it and,
// independently, to the topmost world collider under it; from there it rises to the nearest object that has a
// handler of the kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the finger is lifted; also when the touch is cancelled or turns into another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the finger was lifted over this object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

// Heard by the object under the finger and by all its ancestors. A lifted finger leaves one frame later, so
// the code that sees the touch end can still tell what it ended on.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A finger has landed that may turn into a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

}  // namespace engine::ui
