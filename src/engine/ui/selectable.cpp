/*
 * Picks a control's shade from its state and starts a press, unless the control is not
 * interactable.
 */
#include "engine/ui/selectable.h"

namespace engine::ui {

Color Selectable::Shade() const {
    if (!interactable) return disabledShade;
    // A held control turns white while the finger is off it and darkens again when it returns.
    return held_ && under_ ? pressedShade : Color::White();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    held_ = true;
    onPressed.Raise();
}

}  // namespace engine::ui
