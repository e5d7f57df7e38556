#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace emberlore {

// Tells short presses from long ones. A long press fires while the finger is still down.
class Click final : public engine::Component,
                    public engine::ui::PressHandler,
                    public engine::ui::HoverHandler {
public:
    // With the usual sounds. Touches reach it through a raycast target on the object or below.
    static Click& AddTo(engine::GameObject& object);

    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerClick(const engine::ui::PointerEvent&) override;
    void OnPointerExit(const engine::ui::PointerEvent&) override { isDown_ = false; }

    engine::AudioClipPtr shortClickSound;
    engine::AudioClipPtr longClickSound;
    engine::Signal<> onClick;
    engine::Signal<> onLongClick;
    std::function<bool()> checkBeforeClick;  // true cancels the press

private:
    void Update() override;
    void OnDisable() override { isDown_ = false; }
    bool IsLong() const;
    void EndPress();

    double downTime_ = 0.0;
    bool isDown_ = false;
};

}  // namespace emberlore
