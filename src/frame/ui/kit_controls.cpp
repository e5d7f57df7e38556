/*
 * Assembles the kit's interactive controls from pictures, labels and engine components. A builder
 * makes the touchable skin, adds the component to it, and then hands that component the child
 * parts it has to drive, such as a handle, a checkmark or a popup. Callbacks go through Listen,
 * which leaves the connection with the control's own component. Scroll views depend on order: the
 * content column is placed under a child looked up by the name "Viewport", so that child must
 * exist first.
 */
#include "art/ui_pictures.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace ui = engine::ui;
using engine::Color;
using engine::TextAlign;

namespace {

// A button's face lies above the lip at its lower edge.
constexpr Insets kButtonFace{22, 16, 22, 8};
constexpr float kToggleBoxSize = 72.0f;
constexpr float kKnobSize = 68.0f;
constexpr float kSliderTrackHeight = 32.0f;
constexpr float kScrollbarWidth = 24.0f;
constexpr float kSmallestScrollHandle = 64.0f;
constexpr float kListGap = 12.0f;
constexpr float kPopupPadding = 20.0f;
constexpr float kPopupHeight = 520.0f;
constexpr float kCaretWidth = 3.0f;

// An empty listener makes no connection, so a control may be built without a callback.
template <class Listener, class... Args>
void Listen(engine::Component& owner, engine::Signal<Args...>& signal, Listener listener) {
    if (listener) owner.Track(signal.Connect(std::move(listener)));
}

// Takes touches without showing anything.
Widget<ui::Image> TouchArea(Box parent, Box::Name name) {
    return parent.Skin(std::move(name), {}).Tint(Color::Clear()).Touchable();
}

Widget<ui::Image> ButtonSkin(Box parent, Box::Name name) {
    return parent.Skin(std::move(name), ui_pictures::kButton).Touchable().Ground(Tone::Light);
}

// The area is inset by 32 at both ends and the handle reaches 32 beyond its span within it. Even
// when that span shrinks to nothing in a very long list, 64 units of handle remain to be grabbed.
ui::Scrollbar* BuildScrollbar(Box view) {
    const auto bar = view.Skin("Scrollbar", ui_pictures::kScrollTrack)
                         .Touchable()
                         .Dock(anchor::kRight, kScrollbarWidth)
                         .Add<ui::Scrollbar>();
    // The handle overhangs its sliding area by as much as the area stays short of the track.
    const Box area = bar.Group("Sliding Area").Stretch(Insets::Symmetric(0, kSmallestScrollHandle / 2));
    bar->axis = ui::Axis::Vertical;
    bar->handleRect = &area.Skin("Handle", ui_pictures::kScrollHandle)
                           .Stretch(Insets::Symmetric(0, -kSmallestScrollHandle / 2))
                           .rect();
    return bar;
}

// Serves as the dropdown's makeItem. The option text is both the object's name and its label.
ui::Toggle& BuildDropdownItem(engine::GameObject& content, const std::string& option) {
    const auto item = TouchArea(content, option).Add<ui::Toggle>();
    item->graphic = item.Skin("Chosen", ui_pictures::kHighlight);
    item.Label("Label", option)
        .Stretch(Insets::Symmetric(theme::kGap * 1.5f, 0))
        .Align(TextAlign::Left)
        .Plain();
    return *item;
}

}  // namespace

void Box::DressScrollView(ui::ScrollRect& view) {
    const Box box = view.gameObject();
    // Must come before AddContent, which finds this child by name and dereferences it. The inset
    // of 24 + 12 = 36 on the right keeps the content clear of the scrollbar.
    TouchArea(box, "Viewport").Stretch({.right = kScrollbarWidth + kListGap}).Add<ui::RectMask>();
    view.content = &box.AddContent("Content").rect();
    view.verticalScrollbar = BuildScrollbar(box);
}

// Needs a ScrollRect on this object with its content already set, as DressScrollView does; neither
// pointer is checked.
Widget<ui::LayoutGroup> Box::Content() const {
    engine::GameObject& content = object_->GetComponent<ui::ScrollRect>()->content->gameObject();
    return {content, content.GetComponent<ui::LayoutGroup>()};
}

// Docked with a height of 0 and then fitted, so the column grows downwards from the top with its
// entries. Assigning it to the scroll view is left to the caller.
Widget<ui::LayoutGroup> Box::AddContent(Name name) const {
    return Box(*object_->FindChild("Viewport"))
        .Column(std::move(name), kListGap)
        .Dock(anchor::kTop, 0)
        .FitHeight();
}

Widget<ui::Button> Box::MakeButton(Action onClick) const {
    // Touches reach a button through a graphic. An object without one gets a clear image; an
    // existing one keeps its look and only has raycastTarget switched on.
    auto* graphic = object_->GetComponent<ui::Graphic>();
    if (!graphic) graphic = Add<ui::Image>().Tint(Color::Clear());
    graphic->raycastTarget = true;
    const auto button = Add<ui::Button>();
    Listen(*button, button->onClick, std::move(onClick));
    return button;
}

Widget<ui::Button> Box::TextButton(Name name, const Caption& caption, Action onClick) const {
    const Box skin = ButtonSkin(*this, std::move(name)).Size(theme::kButtonSize);
    // On the 340 x 104 button the insets leave 296 x 80 for the caption.
    skin.Label("Label", caption).Stretch(kButtonFace).Bold();
    return skin.MakeButton(std::move(onClick));
}

Widget<ui::Button> Box::IconButton(Name name, std::string_view path, Action onClick) const {
    const Box disc = Picture(std::move(name), ui_pictures::kRoundButton).Ground(Tone::Dark);
    // Relative corners keep the icon on the middle 66 percent of the disc, whatever size the disc
    // is given.
    disc.Picture("Icon", path).Span({0.17f, 0.17f}, {0.83f, 0.83f});
    return disc.MakeButton(std::move(onClick));
}

Widget<ui::Toggle> Box::Toggle(Name name, const Caption& caption, std::function<void(bool)> onChange) const {
    // The whole 520 x 88 control takes the touch, so tapping the caption works as well as tapping
    // the box.
    const auto toggle = TouchArea(*this, std::move(name)).Size(theme::kControlSize).Add<ui::Toggle>();
    const Box box = toggle.Picture("Box", ui_pictures::kToggleBox)
                        .At(anchor::kLeft, {}, {kToggleBoxSize, kToggleBoxSize});
    toggle->graphic = box.Picture("Checkmark", ui_pictures::kCheckMark).Stretch({6, 6, -8, -8});
    // The caption starts at 72 + 24 = 96, one gap after the box.
    toggle.Label("Label", caption).Stretch({.left = kToggleBoxSize + theme::kGap}).Align(TextAlign::Left);
    Listen(*toggle, toggle->onValueChanged, std::move(onChange));
    return toggle;
}

Widget<ui::Slider> Box::Slider(Name name, std::function<void(float)> onChange) const {
    const auto slider = TouchArea(*this, std::move(name)).Size(theme::kControlSize).Add<ui::Slider>();
    // Half a knob, 34, is left free at both ends. The knob's centre thus travels 520 - 68 = 452
    // units and its edges stay within the control. The track reaches 16 further out on both sides
    // and is 484 long.
    const Box area = slider.Group("Sliding Area").Stretch(Insets::Symmetric(kKnobSize / 2, 0));
    const auto track =
        area.Bar("Track").Stretch(Insets::Symmetric(-kSliderTrackHeight / 2, 0)).Height(kSliderTrackHeight);
    slider->fillRect = &track->rectTransform();
    slider->handleRect =
        &area.Picture("Handle", ui_pictures::kRoundButton).Size({kKnobSize, kKnobSize}).rect();
    Listen(*slider, slider->onValueChanged, std::move(onChange));
    return slider;
}

Widget<ui::Dropdown> Box::Dropdown(Name name, std::vector<std::string> options) const {
    const auto dropdown = ButtonSkin(*this, std::move(name)).Size(theme::kControlSize).Add<ui::Dropdown>();
    const auto face = dropdown.Row("Face").Stretch(kButtonFace);
    dropdown->captionText = face.Label("Label").Flexible().Align(TextAlign::Left).Plain();
    face.Picture("Arrow", ui_pictures::kDropDownArrow).Size({48, 48});

    // Has to match the inset of the list below: 20 above and 20 beneath.
    dropdown->listPadding = 2 * kPopupPadding;
    const float needed = dropdown->listPadding + dropdown->itemHeight * static_cast<float>(options.size());
    const auto popup = dropdown.WoodPanel("Popup").Hidden();
    // The popup is as tall as its items need, up to 520. With an itemHeight of 80, three options
    // would take 40 + 240 = 280, while seven would need 600 and are cut to 520, leaving the list
    // to scroll. No options would give 40, bare padding, so that case takes the full height.
    popup.Dock(anchor::kBottom, options.empty() ? kPopupHeight : std::min(needed, kPopupHeight),
               {.bottom = 4});
    const auto list = popup.ScrollView("List").Stretch(Insets::All(kPopupPadding));
    // The height above counts no gaps between items; any spacing would make the content taller
    // than the popup allows for.
    list.Content()->spacing = 0;
    dropdown->popup = &popup.rect();
    dropdown->list = list;
    dropdown->makeItem = BuildDropdownItem;
    // Moved last, because the height is worked out from options.size().
    dropdown->options = std::move(options);
    return dropdown;
}

Widget<ui::InputField> Box::InputField(Name name, const Caption& placeholder) const {
    const auto field = Inset(std::move(name)).Touchable().Size(theme::kControlSize).Add<ui::InputField>();
    // Placeholder and text share one masked area, so a long entry is cut off 24 units from the
    // field's sides.
    const Box area = field.Mask("Text Area").Stretch(Insets::Symmetric(theme::kGap, 0));
    const auto hint = area.Label("Placeholder", placeholder).Align(TextAlign::Left);
    hint->color.a = 0.5f;
    const auto text = area.Label("Text").Align(TextAlign::Left);
    text->style.minFontSize = 0;
    field->placeholder = hint;
    field->textComponent = text;
    field->caret = text.Skin("Caret", {}).Tint(text->color).Width(kCaretWidth);
    return field;
}

}  // namespace emberlore
