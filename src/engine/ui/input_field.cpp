/*
 * Edits one line of UTF-8 text from the frame's key strokes while the field holds the keyboard.
 * Focus lives in a shared slot, so taking it ends the editing of the field that had it. Strokes
 * change the text and a byte offset for the caret; after the layout, both are copied to the
 * visible text and caret, and the text is slid so that the caret stays in view. The offset must
 * stay on the first byte of a character or at the end of the text.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/input/input.h"

namespace engine::ui {

namespace {

constexpr double kBlinkPeriod = 1.0;

struct KeyboardFocus {
    // Held weakly, so the slot does not keep a field alive.
    WeakRef<InputField> field;
};

bool StartsCharacter(char byte) {
    // In UTF-8, continuation bytes have the form 10xxxxxx. Of the two bytes C3 A9, only C3 starts
    // a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControl(char byte) {
    // The cast keeps bytes from 0x80 up, which belong to longer characters, from counting as
    // negative and so as control codes.
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

// Steps over a whole character: with one byte followed by a two-byte character, offset 1 leads to
// 3. At the end it stays put.
size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    const std::string wanted(text);  // text may be a view of text_
    const std::string before = std::exchange(text_, {});
    caretOffset_ = 0;
    // Insert applies the filter and the limit, and leaves the caret behind the last byte it took.
    Insert(wanted);
    if (text_ != before) onValueChanged.Raise(text_);
}

bool InputField::isFocused() const {
    return Service<KeyboardFocus>().field.get() == this;
}

void InputField::Focus() {
    auto& focus = Service<KeyboardFocus>().field;
    if (!interactable || isFocused()) return;
    // Must precede SetTyping(true), because Unfocus switches typing off. The other field's
    // onEndEdit is raised here as well.
    if (focus) focus->Unfocus();
    focus = this;
    Input::Current().SetTyping(true);
    textBeforeEdit_ = text_;
    caretOffset_ = text_.size();
    lastEditTime_ = Time::unscaledTime();
}

void InputField::Unfocus() {
    if (!isFocused()) return;
    // Cleared before the signal, so a listener that calls Unfocus() again returns at once.
    Service<KeyboardFocus>().field.reset();
    Input::Current().SetTyping(false);
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    // The layout must measure the current text, or the offset it finds might not suit text_.
    ShowText();
    caretOffset_ =
        textComponent->layout().OffsetAt(textComponent->rectTransform().WorldToLocal(event.position));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Update() {
    const Input& input = Input::Current();
    for (const KeyStroke& stroke : input.keyStrokes()) {
        // Checked for each stroke, since Enter, Escape or a listener can end the focus midway. The
        // strokes left over are then not applied.
        if (!isFocused()) return;
        const std::string before = text_;
        if (const auto* key = std::get_if<EditKey>(&stroke))
            Edit(*key);
        else
            Insert(std::get<std::string>(stroke));
        // Restarts the blink, so the caret is lit right after a stroke.
        lastEditTime_ = Time::unscaledTime();
        if (text_ != before) onValueChanged.Raise(text_);
    }
    if (input.PrimaryPressed() && isFocused() && !rectTransform().Contains(input.pointerPosition()))
        Unfocus();
}

void InputField::Insert(std::string_view typed) {
    auto length = static_cast<size_t>(std::ranges::count_if(text_, StartsCharacter));
    for (const char byte : typed) {
        if (IsControl(byte)) continue;
        // Only first bytes are counted and checked, so a character goes in whole or not at all.
        // With a limit of 3 and the text "ab", typing "cd" adds "c" and stops.
        if (StartsCharacter(byte) && ++length > characterLimit && characterLimit > 0) return;
        text_.insert(caretOffset_++, 1, byte);
    }
}

void InputField::Edit(EditKey key) {
    // At either end of the text the neighbour equals the caret, so erasing or moving there does
    // nothing.
    const size_t previous = PreviousCharacter(text_, caretOffset_);
    const size_t next = NextCharacter(text_, caretOffset_);
    switch (key) {
        case EditKey::Backspace:
            text_.erase(previous, caretOffset_ - previous);
            caretOffset_ = previous;
            break;
        case EditKey::Delete: text_.erase(caretOffset_, next - caretOffset_); break;
        case EditKey::Left: caretOffset_ = previous; break;
        case EditKey::Right: caretOffset_ = next; break;
        case EditKey::Home: caretOffset_ = 0; break;
        case EditKey::End: caretOffset_ = text_.size(); break;
        case EditKey::Escape:
            // Restored before Unfocus, so onEndEdit reports the old text. Update then raises
            // onValueChanged if this stroke changed the text.
            text_ = textBeforeEdit_;
            caretOffset_ = text_.size();
            Unfocus();
            break;
        case EditKey::Enter: Unfocus(); break;
    }
}

void InputField::OnLayoutDone() {
    // Comes before ShowCaret, which measures the text set here.
    ShowText();
    ShowCaret();
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ShowText() {
    textComponent->text = text_;
    textComponent->style.richText = false;
    textComponent->style.wrap = false;
}

void InputField::AddLayoutInputs(LayoutFingerprint& inputs) const {
    // The blink counts only with focus, so an idle field does not cause a layout twice a second.
    inputs.Add(text_, caretOffset_, isFocused() && CaretLit(), textComponent, placeholder, caret);
}

bool InputField::CaretLit() const {
    return std::fmod(Time::unscaledTime() - lastEditTime_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::ShowCaret() {
    caret->SetEnabled(isFocused() && CaretLit());

    RectTransform& line = textComponent->rectTransform();
    RectTransform& mark = caret->rectTransform();
    const Rect box = line.rect();
    // Without focus, offset 0 is used, which slides the text back to its beginning.
    const Rect at = textComponent->layout().CaretAt(isFocused() ? caretOffset_ : 0);
    const float x = at.x - box.x;
    mark.Place(anchor::kLeft, {x, at.center().y - box.center().y}, {mark.sizeDelta.x, at.height});

    float& slide = line.anchoredPosition.x;
    const float room = box.width - mark.sizeDelta.x;
    const float textEnd = textComponent->layout().CaretAt(text_.size()).x - box.x;
    // The slide is zero or negative. With room 198 and the caret at the text's end at 300, it goes
    // from 0 to -102; moving the caret to 50 then raises it to -50. The last term of the max
    // closes the gap on the right when the text gets shorter.
    slide = std::max({slide, -x, room - textEnd});
    slide = std::min({slide, room - x, 0.0f});
}

}  // namespace engine::ui
