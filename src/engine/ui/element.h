#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// All that a layout pass reads, folded into one number: while it stays the same, so does the layout.
class LayoutFingerprint {
public:
    uint64_t value() const { return hash_; }

    void Add(uint64_t value) { hash_ = (std::rotl(hash_, 5) ^ value) * 0x517cc1b727220a95u; }
    void Add(bool value) { Add(uint64_t{value}); }
    void Add(int value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value) { Add(uint64_t{std::bit_cast<uint32_t>(value)}); }
    void Add(const void* pointer) { Add(reinterpret_cast<uintptr_t>(pointer)); }
    void Add(std::string_view text) {
        Add(text.size());
        for (const char c : text) Add(static_cast<uint64_t>(static_cast<unsigned char>(c)));
    }
    void Add(Vec2 v) { Add(v.x, v.y); }
    void Add(Vec3 v) { Add(v.x, v.y, v.z); }
    void Add(const Insets& i) { Add(i.left, i.bottom, i.right, i.top); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Add(Enum value) { Add(static_cast<uint64_t>(value)); }
    template <class First, class... Rest>
    requires(sizeof...(Rest) > 0) void Add(const First& first, const Rest&... rest) {
        Add(first);
        Add(rest...);
    }

private:
    uint64_t hash_ = 0xcbf29ce484222325u;
};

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
    // Adds the element's own settings that the layout reads or that OnLayoutDone shows. The layout of a
    // canvas is only done again when something it reads has changed.
    virtual void AddLayoutInputs(LayoutFingerprint&) const {}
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
