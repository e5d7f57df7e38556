/*
 * Keeps a chosen index among the options and shows them in a pop-up whose rows exist only while it
 * is open. Opening prepares the pop-up's canvas once, picks a side, activates it and builds the
 * rows; choosing a row closes it and then sets the value. The options can be changed from outside
 * at will, so the index is brought back into range after each layout, before the caption reads it.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine::ui {

namespace {
constexpr int kPopupSortingOrder = 30000;
constexpr Vec2 kLargerThanAnyScreen{100000.0f, 100000.0f};
}  // namespace

// Compares after clamping: with three options and value 2, SetValue(7) stays at 2 and raises
// nothing.
void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // With no options the upper bound is -1, and the outer max still yields 0. The value is then
    // no valid index, so readers check for empty options first.
    value_ = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    // The canvas doubles as the mark that the pop-up was already raised, so the blocker is created
    // once.
    if (!popup->GetComponent<Canvas>()) RaisePopup();
    PlacePopup();
    popup->gameObject().SetActive(true);
    FillList();
}

void Dropdown::Hide() {
    popup->gameObject().SetActive(false);
    for (const auto& item : list->content->gameObject().children()) GameObject::Destroy(item.get());
}

void Dropdown::RaisePopup() {
    popup->gameObject().AddComponent<Canvas>()->sortingOrder = kPopupSortingOrder;
    // A click on it rises to this control, which closes the pop-up.
    GameObject* blocker = GameObject::Create("Blocker", &popup->gameObject());
    // First among the siblings, it lies behind the list, so touches on the rows reach the rows.
    blocker->SetSiblingIndex(0);
    blocker->AddComponent<Image>()->color = Color::Clear();
    RectTransform::Of(*blocker).sizeDelta = kLargerThanAnyScreen;
}

void Dropdown::PlacePopup() {
    // The offset's sign depends on the side chosen at the last opening, so only its magnitude is
    // the gap.
    const float gap = std::abs(popup->anchoredPosition.y);
    const Rect control = rectTransform().WorldRect();
    const float below = control.y;
    const float above = Input::Current().screenSize().y - control.yMax();
    // The pop-up's size is in canvas units and is scaled to pixels to compare with the room. With
    // 200 pixels below and 820 above, a pop-up needing 410 opens upwards and one needing 160
    // downwards. If it fits on neither side, the roomier one wins.
    const bool upwards = above > below && (popup->size().y + gap) * transform().lossyScale().y > below;
    popup->anchorMin.y = popup->anchorMax.y = upwards ? 1.0f : 0.0f;
    popup->pivot.y = upwards ? 0.0f : 1.0f;
    popup->anchoredPosition.y = upwards ? gap : -gap;
}

void Dropdown::FillList() {
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) {
        Toggle& item = makeItem(list->content->gameObject(), options[static_cast<size_t>(index)]);
        item.rectTransform().Place(anchor::kTop, {}, {list->content->size().x, itemHeight});
        item.SetIsOnWithoutNotify(index == value_);
        // The toggle's new state is ignored, so tapping the chosen row also closes the list,
        // without a change of value. Hiding first lets listeners of onValueChanged find the pop-up
        // closed.
        item.Track(item.onValueChanged.Connect([this, index](bool) {
            Hide();
            SetValue(index);
        }));
    }
    // Scrolls to the chosen row: of five options, index 1 gives 0.25 and so position 0.75. The max
    // avoids dividing by zero for a single option.
    const float chosen = static_cast<float>(value_) / static_cast<float>(std::max(1, count - 1));
    list->SetNormalizedPosition(Axis::Vertical, 1.0f - chosen);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsExpanded())
        Hide();
    else if (interactable)
        Show();
}

void Dropdown::OnLayoutDone() {
    SetValueWithoutNotify(value_);
    if (captionText) captionText->text = options.empty() ? "" : options[static_cast<size_t>(value_)];
}

void Dropdown::AddLayoutInputs(LayoutFingerprint& inputs) const {
    // Changes to these bring about a new layout, and with it the caption's update in OnLayoutDone.
    inputs.Add(value_, captionText, options.size());
    for (const std::string& option : options) inputs.Add(option);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (popup && IsExpanded()) Hide();
}

}  // namespace engine::ui
