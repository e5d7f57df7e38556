#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on. The player cannot switch that one off, only another one on.
class ToggleGroup final : public Component {
public:
    // A toggle that is on when it joins becomes the group's choice, without any notice.
    void Add(Toggle& toggle);

private:
    friend class Toggle;
    void SwitchOthersOff(const Toggle& chosen, bool notify);

    std::vector<WeakRef<Toggle>> toggles_;
};

class Toggle final : public Selectable {
public:
    Graphic* graphic = nullptr;  // shown while on
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEvent&) override;
    void OnLayoutDone() override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override { inputs.Add(isOn_, graphic); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
};

}  // namespace engine::ui
