/*
 * Switches toggles and keeps those of a group exclusive. Both setters and a click end in
 * Toggle::Set, which has the group switch the others off before it raises its own signal.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Add(Toggle& toggle) {
    std::erase_if(toggles_, [](const WeakRef<Toggle>& member) { return !member; });
    toggles_.emplace_back(&toggle);
    toggle.group_ = this;
    if (toggle.isOn()) SwitchOthersOff(toggle, false);
}

void ToggleGroup::SwitchOthersOff(const Toggle& chosen, bool notify) {
    // A copy, because a listener may add toggles.
    for (const auto& toggle : std::vector(toggles_)) {
        if (toggle && toggle.get() != &chosen) toggle->Set(false, notify);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Set before the group is called, so that listeners of the others already see the new choice.
    isOn_ = on;
    if (on && group_) group_->SwitchOthersOff(*this, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a click can only ask for on, which Set ignores if it is on already.
    if (interactable) SetIsOn(group_ || !isOn_);
}

void Toggle::OnLayoutDone() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine::ui
