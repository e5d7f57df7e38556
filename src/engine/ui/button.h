#pragma once

#include <functional>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Button final : public Selectable {
public:
    Signal<> onClick;

    // Connects for as long as the button lives.
    void AddListener(std::function<void()> listener) { Track(onClick.Connect(std::move(listener))); }
    // As a click by the player.
    void Press() {
        if (interactable && isActiveAndEnabled()) onClick.Raise();
    }

    void OnPointerClick(const PointerEvent&) override { Press(); }
};

}  // namespace engine::ui
