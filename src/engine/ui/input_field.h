#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

// One line of text for the player to edit. It is always shown as plain text.
class InputField final : public Selectable {
public:
    Text* textComponent = nullptr;   // fills a masked parent, and slides within it to keep the caret in sight
    Graphic* placeholder = nullptr;  // shown while the field is empty
    Graphic* caret = nullptr;        // a child of the text
    size_t characterLimit = 0;       // in characters, not bytes; 0: none
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;  // the focus is gone: by Enter, Escape or a touch elsewhere

    const std::string& text() const { return text_; }
    // Drops control characters and what exceeds the limit.
    void SetText(std::string_view text);

    bool isFocused() const;
    // Takes the keyboard, with the caret at the end.
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnLayoutDone() override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override;

private:
    void Update() override;
    void OnDisable() override;
    void Insert(std::string_view typed);
    void Edit(EditKey key);
    void ShowText();
    void ShowCaret();
    bool CaretLit() const;

    std::string text_;
    std::string textBeforeEdit_;
    size_t caretOffset_ = 0;  // in bytes
    double lastEditTime_ = 0.0;
};

}  // namespace engine::ui
