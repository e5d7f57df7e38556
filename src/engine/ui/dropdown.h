#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

// Shows one of several options, and all of them in a pop-up list when it is clicked. The pop-up opens over
// everything else: below the control, or above it when it only fits there. A touch beside it closes it.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    Text* captionText = nullptr;
    // An inactive child. Its height is kept, and so is its vertical offset, as the gap to the control.
    RectTransform* popup = nullptr;
    ScrollRect* list = nullptr;  // within the pop-up
    float itemHeight = 80.0f;
    float listPadding = 0.0f;  // what the pop-up needs in height besides its items
    // Builds the row of one option under the list's content.
    std::function<Toggle&(GameObject& content, const std::string& option)> makeItem;
    Signal<int> onValueChanged;

    int value() const { return value_; }
    // Both keep the value among the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsExpanded() const { return popup->gameObject().activeSelf(); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override;
    void OnLayoutDone() override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override;

private:
    void OnDisable() override;
    void RaisePopup();
    void PlacePopup();
    void FillList();

    int value_ = 0;
};

}  // namespace engine::ui
