#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Base of the toolkit's components: something with a rectangle that may take part in the layout pass.
class Element : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    // The size that the content would like, if the element has an opinion.
    virtual std::optional<float> PreferredSize(Axis) const { return std::nullopt; }
    // Sizes and places the children along one axis. Widths are settled first, so heights may depend on them.
    virtual void Arrange(Axis) {}
    // All rectangles below have their sizes for this frame.
    virtual void OnLayoutDone() {}
    // Multiplies the colours of everything drawn on this object and below it.
    virtual Color Shade() const { return Color::White(); }
};

// Calls fn for each enabled T on the object. Goes by index, so fn may add components.
template <class T, class Fn>
void ForEachEnabled(const GameObject& object, Fn&& fn) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (!component.enabled() || component.IsDestroying()) continue;
        if (auto* match = KindCast<T>(component)) fn(*match);
    }
}

// The first enabled T on the object, or null.
template <class T>
T* FindEnabled(const GameObject& object) {
    T* found = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { found = found ? found : &match; });
    return found;
}

// Calls fn for each child that is switched on and not being destroyed. Goes by index, so fn may add children.
template <class Fn>
void ForEachShownChild(const GameObject& object, Fn&& fn) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.GetChild(i);
        if (child.activeSelf() && !child.IsDestroying()) fn(child);
    }
}

}  // namespace engine::ui
