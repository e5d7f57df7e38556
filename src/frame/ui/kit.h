#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "frame/localization/game_text.h"
#include "frame/ui/theme.h"

// What every view and panel is built with. A Box makes themed children; each comes back as a Widget, which
// can be placed, filled further, or stored as a pointer to its component:
//
//     Box dialog = Box(root).Dialog(900);
//     panel->header = dialog.Title("Header", GameTexts::SettingsMenu::AreYouSure);
//     panel->description = dialog.Label("Description");
//     Box buttons = dialog.Row("Buttons");
//     buttons.TextButton("Ok", GameTexts::LoadingDialog::Ok, [panel] { panel->Close(); });
//     dialog.IconButton("Help", picture, onHelp).At(anchor::kTopRight, {-8, -8}).IgnoreLayout();
//
// Containers and labels fill their parent, or in a row or column fit their content; controls and pictures
// have a size of their own and sit in the middle. Panels and controls stop touches; labels and pictures do
// not.
namespace emberlore {

namespace anchor = engine::ui::anchor;
using engine::ui::Insets;

// What a label says: a fixed text, or a text of the catalog that follows the language.
class Caption {
public:
    Caption() = default;
    Caption(const char* text) : text_(text) {}
    Caption(std::string text) : text_(std::move(text)) {}
    Caption(GameText text) : key_(text) {}

    void ShowOn(engine::ui::Text& label) const;

private:
    std::string text_;
    std::optional<GameText> key_;
};

enum class Tone { Light, Dark };

template <class T>
class Widget;

class Box {
public:
    using Name = std::string;
    using Action = std::function<void()>;

    // An object that has no rectangle yet, such as the root of a template, gets one that fills its parent.
    Box(engine::GameObject& object);

    engine::GameObject& object() const { return *object_; }
    engine::ui::RectTransform& rect() const { return engine::ui::RectTransform::Of(*object_); }
    template <class T>
    Widget<T> Add() const {
        return {*this, object_->AddComponent<T>()};
    }

    // --- containers ---
    Widget<engine::ui::Canvas> Canvas(Name name = "Canvas", int sortingOrder = 0) const;
    Widget<engine::ui::RectTransform> Group(Name name) const;
    // Cuts its children off at its edges.
    Widget<engine::ui::RectTransform> Mask(Name name) const;
    Widget<engine::ui::Image> Panel(Name name) const;      // parchment; labels on it are ink
    Widget<engine::ui::Image> WoodPanel(Name name) const;  // labels on it are cream
    Widget<engine::ui::Image> Inset(Name name) const;      // a well within either
    // Darkens its parent and takes all touches.
    Widget<engine::ui::Image> Dimmer(Name name = "Dimmer") const;
    // A dimmer, and over it the centred column "Dialog" on parchment, as tall as its content.
    Widget<engine::ui::LayoutGroup> Dialog(float width) const;
    // Centres its children.
    Widget<engine::ui::LayoutGroup> Row(Name name, float spacing = theme::kGap) const;
    // From the top; its children are stretched to its width.
    Widget<engine::ui::LayoutGroup> Column(Name name, float spacing = theme::kGap) const;
    // Make this box itself, a panel for instance, a row or a column.
    Widget<engine::ui::LayoutGroup> MakeRow(float spacing = theme::kGap) const;
    Widget<engine::ui::LayoutGroup> MakeColumn(float spacing = theme::kGap) const;
    Widget<engine::ui::GridLayoutGroup> Grid(Name name, engine::Vec2 cellSize) const;
    // Scrolls the column "Viewport/Content": fill it through Content(). View may be a subclass.
    template <class View = engine::ui::ScrollRect>
    Widget<View> ScrollView(Name name) const;
    // Of a scroll view: the column that scrolls now.
    Widget<engine::ui::LayoutGroup> Content() const;
    // Of a scroll view: one more column to scroll, for views that switch between lists.
    Widget<engine::ui::LayoutGroup> AddContent(Name name) const;

    // --- things to look at ---
    Widget<engine::ui::Text> Label(Name name, const Caption& caption = {}) const;
    Widget<engine::ui::Text> Title(Name name, const Caption& caption = {}) const;
    Widget<engine::ui::CurvedText> CurvedLabel(Name name, float radius, const Caption& caption = {}) const;
    // Keeps its proportions. Without a path it is a flat colour until it is given a sprite.
    Widget<engine::ui::Image> Picture(Name name, std::string_view path = {}) const;
    // Covers its parent, cropped rather than distorted.
    Widget<engine::ui::Image> Backdrop(Name name, std::string_view path = {}) const;
    // A sliced or stretched skin over its parent.
    Widget<engine::ui::Image> Skin(Name name, std::string_view path) const;
    // Places the frame and points at the fill, whose fillAmount is the bar's value.
    Widget<engine::ui::Image> Bar(Name name, engine::Color color = palette::kEmber) const;
    // Places the red disc, at the top right corner, and points at its text.
    Widget<engine::ui::Text> Badge(Name name, const Caption& caption = {}) const;

    // --- controls ---
    // Its text is the child "Label".
    Widget<engine::ui::Button> TextButton(Name name, const Caption& caption, Action onClick = {}) const;
    // Round; its picture is the child "Icon".
    Widget<engine::ui::Button> IconButton(Name name, std::string_view path, Action onClick = {}) const;
    // Makes this box itself, whatever it shows, a button.
    Widget<engine::ui::Button> MakeButton(Action onClick = {}) const;
    Widget<engine::ui::Toggle> Toggle(Name name, const Caption& caption,
                                      std::function<void(bool)> onChange = {}) const;
    Widget<engine::ui::Slider> Slider(Name name, std::function<void(float)> onChange = {}) const;
    Widget<engine::ui::Dropdown> Dropdown(Name name, std::vector<std::string> options = {}) const;
    Widget<engine::ui::InputField> InputField(Name name, const Caption& placeholder = {}) const;

protected:
    void SetSize(engine::ui::Axis axis, float size) const;
    void SetFitted(engine::ui::Axis axis, bool fitted) const;
    void SetSpan(engine::Vec2 from, engine::Vec2 to, Insets margin) const;
    void SetPlace(engine::Vec2 anchorPoint, engine::Vec2 offset) const;
    void SetDock(engine::Vec2 edge, float thickness, Insets margin) const;
    void SetGround(Tone tone) const;
    engine::ui::LayoutElement& layoutElement() const;

private:
    Box Child(Name name) const;
    Box FittingChild(Name name) const;
    static void DressScrollView(engine::ui::ScrollRect& view);

    engine::GameObject* object_;
};

template <class T>
class Widget : public Box {
public:
    Widget(Box box, T* component) : Box(box), component_(component) {}

    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    operator T*() const { return component_; }
    operator engine::WeakRef<T>() const { return component_; }

    // --- place and size; offsets are x to the right and y up ---
    // Puts the same point of this box and of its parent together, then moves it by the offset.
    Widget At(engine::Vec2 anchorPoint, engine::Vec2 offset = {}) const {
        SetPlace(anchorPoint, offset);
        return *this;
    }
    Widget At(engine::Vec2 anchorPoint, engine::Vec2 offset, engine::Vec2 size) const {
        return At(anchorPoint, offset).Size(size);
    }
    Widget Size(engine::Vec2 size) const { return Width(size.x).Height(size.y); }
    Widget Width(float width) const {
        SetSize(engine::ui::Axis::Horizontal, width);
        return *this;
    }
    Widget Height(float height) const {
        SetSize(engine::ui::Axis::Vertical, height);
        return *this;
    }
    Widget FitWidth() const {
        SetFitted(engine::ui::Axis::Horizontal, true);
        return *this;
    }
    Widget FitHeight() const {
        SetFitted(engine::ui::Axis::Vertical, true);
        return *this;
    }
    Widget Stretch(Insets margin = {}) const { return Span(anchor::kBottomLeft, anchor::kTopRight, margin); }
    // Between two fractions of the parent.
    Widget Span(engine::Vec2 from, engine::Vec2 to, Insets margin = {}) const {
        SetSpan(from, to, margin);
        return *this;
    }
    // A strip along the parent's kTop, kBottom, kLeft or kRight.
    Widget Dock(engine::Vec2 edge, float thickness, Insets margin = {}) const {
        SetDock(edge, thickness, margin);
        return *this;
    }
    // In a row or column: takes a share of the room that the others leave.
    Widget Flexible(float share = 1.0f) const {
        layoutElement().flexible = share;
        return *this;
    }
    Widget IgnoreLayout() const {
        layoutElement().ignoreLayout = true;
        return *this;
    }
    Widget Hidden() const {
        object().SetActive(false);
        return *this;
    }
    // What the labels made in it from now on stand on, which decides their colour.
    Widget Ground(Tone tone) const {
        SetGround(tone);
        return *this;
    }

    // --- for labels and pictures ---
    Widget Tint(engine::Color color) const {
        component_->color = color;
        return *this;
    }
    Widget Touchable() const {
        component_->raycastTarget = true;
        return *this;
    }

    // --- for labels ---
    Widget Font(float size) const {
        component_->style.fontSize = size;
        return *this;
    }
    Widget Bold() const {
        component_->style.bold = true;
        return *this;
    }
    Widget Align(engine::TextAlign align,
                 engine::VerticalAlign vertical = engine::VerticalAlign::Middle) const {
        component_->style.align = align;
        component_->style.verticalAlign = vertical;
        return *this;
    }
    // For what the player typed: tags are not interpreted.
    Widget Plain() const {
        component_->style.richText = false;
        return *this;
    }

    // --- for rows, columns and grids ---
    Widget Padding(Insets padding) const {
        component_->padding = padding;
        return *this;
    }
    Widget AlignChildren(engine::Vec2 anchorPoint) const {
        component_->alignment = anchorPoint;
        return *this;
    }

private:
    T* component_;
};

template <class View>
Widget<View> Box::ScrollView(Name name) const {
    const auto view = Child(std::move(name)).Add<View>();
    DressScrollView(*view);
    return view;
}

}  // namespace emberlore
