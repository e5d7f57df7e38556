#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

// Base of the controls: darkens while a finger holds it and greys out while it is not interactable.
// Touches reach it through a raycast target on its object or below.
class Selectable : public Element, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    Color pressedShade{0.78f, 0.76f, 0.74f, 1.0f};
    Color disabledShade{0.62f, 0.62f, 0.62f, 0.7f};
    Signal<> onPressed;  // a finger has landed on it

    Color Shade() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerEnter(const PointerEvent&) override { under_ = true; }
    void OnPointerExit(const PointerEvent&) override { under_ = false; }

protected:
    void OnDisable() override { held_ = under_ = false; }

private:
    bool held_ = false;
    bool under_ = false;
};

}  // namespace engine::ui
