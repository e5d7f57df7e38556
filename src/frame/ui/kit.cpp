/*
 * Builds themed UI objects and places them. Box methods create a child, add a component and return
 * a Widget, whose chained calls end in the placing methods here. Those work on one RectTransform
 * and, for boxes that follow their content, a ContentSizeFitter, so a later call overrides an
 * earlier one on the same axis. Label colours come from the GroundTone found above the label, and
 * fitting from the parent's layout group. Both are looked up once, when the child is made, so set
 * the ground and the layout before adding children.
 */
#include "frame/ui/kit.h"

#include "art/ui_pictures.h"
#include "engine/paint/picture_library.h"
#include "frame/localization/localized_text.h"

namespace emberlore {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kDimmed = palette::kNight.WithAlpha(0.62f);
constexpr float kBarRim = 7.0f;
constexpr float kBadgeSize = 52.0f;

// Marks an object whose labels stand on a light or on a dark ground.
struct GroundTone final : engine::Component {
    Tone tone = Tone::Dark;
};

template <class T>
T& GetOrAdd(engine::GameObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : *object.AddComponent<T>();
}

// Ink on parchment; anywhere else outlined cream, which reads on wood and on scenery alike.
template <class T>
Widget<T> MakeLabel(Box box, const Caption& caption) {
    const auto label = box.Add<T>().Font(theme::kBodyFont).Align(engine::TextAlign::Center);
    label->style.minFontSize = theme::kSmallestFont;
    label->raycastTarget = false;
    // The search goes up through the parents, so a label in an Inset on a Panel still finds the
    // panel's light tone and becomes ink. A label in a Bar on the same panel finds the bar's dark
    // tone first and becomes cream.
    const auto* ground = box.object().GetComponentInParent<GroundTone>();
    const bool onLight = ground && ground->tone == Tone::Light;
    label->color = onLight ? palette::kInk : palette::kCream;
    label->outline = onLight ? Color::Clear() : palette::kInk;
    caption.ShowOn(*label);
    return label;
}

}  // namespace

void Caption::ShowOn(ui::Text& label) const {
    // A catalog text is shown at once; the LocalizedText added below holds its key. A default
    // Caption leaves the label empty.
    label.text = key_ ? key_->Value() : text_;
    if (key_) label.gameObject().AddComponent<LocalizedText>()->textKey = key_->Key;
}

Box::Box(engine::GameObject& object) : object_(&object) {
    // A rectangle that exists already keeps its place, so wrapping an object in a Box again does
    // not move it.
    if (!object.GetComponent<ui::RectTransform>()) rect().Stretch();
}

Box Box::Child(Name name) const {
    // The new object becomes a Box through the converting constructor, which stretches it over
    // this box.
    return *engine::GameObject::Create(std::move(name), object_);
}

Box Box::FittingChild(Name name) const {
    const Box child = Child(std::move(name));
    // Only a layout group that is already here counts: children made before MakeRow or MakeColumn
    // stay stretched.
    if (object_->GetComponent<ui::LayoutGroup>()) {
        for (ui::Axis axis : ui::kAxes) child.SetFitted(axis, true);
    }
    return child;
}

// --- placing -------------------------------------------------------------------------------------------

void Box::SetSize(ui::Axis axis, float size) const {
    // Fitting has to end first, or the content would go on deciding the size.
    SetFitted(axis, false);
    ui::RectTransform& r = rect();
    // A stretched box would go on following its parent's size.
    const float at = engine::Lerp(Along(r.anchorMin, axis), Along(r.anchorMax, axis), Along(r.pivot, axis));
    // Both anchors meet at the pivot's share of the old span: anchors 0.2 and 0.6 with pivot 0.5
    // meet at 0.4. Once they coincide, sizeDelta is the size itself.
    Along(r.anchorMin, axis) = Along(r.anchorMax, axis) = at;
    Along(r.sizeDelta, axis) = size;
}

void Box::SetFitted(ui::Axis axis, bool fitted) const {
    // Without a fitter there is nothing to switch off, so plain boxes are not given one.
    if (!fitted && !object_->GetComponent<ui::ContentSizeFitter>()) return;
    auto& fitter = GetOrAdd<ui::ContentSizeFitter>(*object_);
    (axis == ui::Axis::Horizontal ? fitter.horizontal : fitter.vertical) = fitted;
}

void Box::SetSpan(Vec2 from, Vec2 to, Insets margin) const {
    for (ui::Axis axis : ui::kAxes) SetFitted(axis, false);
    // Stretch brings the margins and the anchors follow, so the margins count from the edges of
    // the span and not of the whole parent.
    rect().Stretch(margin);
    rect().anchorMin = from;
    rect().anchorMax = to;
}

void Box::SetPlace(Vec2 anchorPoint, Vec2 offset) const {
    // Passes on the present size and leaves fitting as it is, so a label that fits its content can
    // be moved and still follows its text.
    rect().Place(anchorPoint, offset, rect().size());
}

void Box::SetDock(Vec2 edge, float thickness, Insets margin) const {
    // An edge centred in x is the top or the bottom, where the thickness is a height; at the left
    // or right it is a width.
    const ui::Axis across = edge.x == anchor::kCenter.x ? ui::Axis::Vertical : ui::Axis::Horizontal;
    // The pivot decides where SetSize joins the anchors. For kRight its x is 1, so anchors 0 and 1
    // meet at 1 and the strip stays on the right edge.
    rect().pivot = edge;
    SetSpan(anchor::kBottomLeft, anchor::kTopRight, margin);
    SetSize(across, thickness);
}

void Box::SetGround(Tone tone) const {
    GetOrAdd<GroundTone>(*object_).tone = tone;
}

ui::LayoutElement& Box::layoutElement() const {
    // Flexible and IgnoreLayout share this one element, so they can be combined on a box.
    return GetOrAdd<ui::LayoutElement>(*object_);
}

// --- containers ----------------------------------------------------------------------------------------

Widget<ui::Canvas> Box::Canvas(Name name, int sortingOrder) const {
    const auto canvas = Child(std::move(name)).Add<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Widget<ui::RectTransform> Box::Group(Name name) const {
    const Box box = Child(std::move(name));
    return {box, &box.rect()};
}

Widget<ui::RectTransform> Box::Mask(Name name) const {
    const auto mask = Group(std::move(name));
    mask.Add<ui::RectMask>();
    return mask;
}

Widget<ui::Image> Box::Panel(Name name) const {
    return Skin(std::move(name), ui_pictures::kPanel).Touchable().Ground(Tone::Light);
}

Widget<ui::Image> Box::WoodPanel(Name name) const {
    return Skin(std::move(name), ui_pictures::kWoodPanel).Touchable().Ground(Tone::Dark);
}

Widget<ui::Image> Box::Inset(Name name) const {
    return Skin(std::move(name), ui_pictures::kInset);
}

Widget<ui::Image> Box::Dimmer(Name name) const {
    return Skin(std::move(name), {}).Tint(kDimmed).Touchable();
}

Widget<ui::LayoutGroup> Box::Dialog(float width) const {
    // Made before the panel, so that it lies beneath it.
    Dimmer();
    return Panel("Dialog")
        .Width(width)
        .FitHeight()
        .MakeColumn(theme::kGap * 1.5f)
        .Padding(Insets::All(theme::kPanelPadding));
}

Widget<ui::LayoutGroup> Box::Row(Name name, float spacing) const {
    return FittingChild(std::move(name)).MakeRow(spacing);
}

Widget<ui::LayoutGroup> Box::Column(Name name, float spacing) const {
    return FittingChild(std::move(name)).MakeColumn(spacing);
}

Widget<ui::LayoutGroup> Box::MakeRow(float spacing) const {
    const auto row = Add<ui::LayoutGroup>();
    row->direction = ui::Axis::Horizontal;
    row->spacing = spacing;
    return row;
}

Widget<ui::LayoutGroup> Box::MakeColumn(float spacing) const {
    // No direction is set here, unlike in MakeRow: a column relies on the group being vertical by
    // default.
    const auto column = Add<ui::LayoutGroup>().AlignChildren(anchor::kTop);
    column->spacing = spacing;
    column->stretch = true;
    return column;
}

Widget<ui::GridLayoutGroup> Box::Grid(Name name, Vec2 cellSize) const {
    const auto grid = FittingChild(std::move(name)).Add<ui::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = {theme::kGap, theme::kGap};
    return grid;
}

// --- things to look at ---------------------------------------------------------------------------------

Widget<ui::Text> Box::Label(Name name, const Caption& caption) const {
    return MakeLabel<ui::Text>(FittingChild(std::move(name)), caption);
}

Widget<ui::Text> Box::Title(Name name, const Caption& caption) const {
    // Replaces the body font that MakeLabel set; the smallest size it set stays in force.
    return Label(std::move(name), caption).Font(theme::kTitleFont).Bold();
}

Widget<ui::CurvedText> Box::CurvedLabel(Name name, float radius, const Caption& caption) const {
    const auto label = MakeLabel<ui::CurvedText>(FittingChild(std::move(name)), caption).Bold();
    label->style.wrap = false;
    label->radius = radius;
    return label;
}

Widget<ui::Image> Box::Picture(Name name, std::string_view path) const {
    // Skin fills the parent, so the icon size is what gives a picture a size of its own; a later
    // Size or Stretch replaces it.
    const auto picture = Skin(std::move(name), path).Size(theme::kIconSize);
    picture->aspect = ui::Image::Aspect::Fit;
    return picture;
}

Widget<ui::Image> Box::Backdrop(Name name, std::string_view path) const {
    const auto backdrop = Skin(std::move(name), path);
    backdrop->aspect = ui::Image::Aspect::Cover;
    return backdrop;
}

Widget<ui::Image> Box::Skin(Name name, std::string_view path) const {
    const auto image = Child(std::move(name)).Add<ui::Image>();
    // Without a path no sprite is set, and the image is a flat colour, as the Dimmer needs.
    if (!path.empty()) image->sprite = engine::Pictures().Get(path);
    // Touches pass through unless the caller adds Touchable, as the panels and the Dimmer do.
    image->raycastTarget = false;
    return image;
}

Widget<ui::Image> Box::Bar(Name name, Color color) const {
    const Box frame = Skin(std::move(name), ui_pictures::kBarFrame).Size(theme::kBarSize).Ground(Tone::Dark);
    // The widget joins two objects: placing calls and new children go to the frame, while Tint and
    // fillAmount reach the fill. The rim is taken off on both sides, so a frame of 900 x 56 holds
    // a fill of 886 x 42.
    return {frame, frame.Skin("Fill", ui_pictures::kBarFill).Stretch(Insets::All(kBarRim)).Tint(color)};
}

Widget<ui::Text> Box::Badge(Name name, const Caption& caption) const {
    const Box disc = Skin(std::move(name), ui_pictures::kBadge)
                         .At(anchor::kTopRight, {4, 4}, {kBadgeSize, kBadgeSize})
                         .Ground(Tone::Dark);
    // The margin leaves 42 x 42 of the 52 x 52 disc for the text, and without wrapping the caption
    // is not broken into lines to fit.
    const auto count = disc.Label("Label", caption).Stretch(Insets::All(5)).Font(theme::kSmallFont).Bold();
    count->style.wrap = false;
    // As with Bar, placing moves the disc, while the text is changed through the component.
    return {disc, count};
}

}  // namespace emberlore
