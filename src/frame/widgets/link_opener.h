#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace emberlore {

// Opens the address in a `<link="…">` of its object's text when the player taps it. Only web and mail
// addresses are opened.
class LinkOpener final : public engine::Component, public engine::ui::PressHandler {
public:
    // Also lets the label take touches.
    static LinkOpener& AddTo(engine::GameObject& label);

    void OnPointerClick(const engine::ui::PointerEvent& event) override;
};

}  // namespace emberlore
