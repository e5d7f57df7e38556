#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/enabled_set.h"
#include "engine/core/tinted.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;

// Back to front.
enum class SortingLayer { Background, Default, Foreground };

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A renderer's place among the others: the greater is drawn later, on top.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Background;
    int order = 0;
    uint64_t serial = 0;
    auto operator<=>(const DrawOrder&) const = default;
};

// Draws something at its object's transform. Of two with the same layer and order, the one made later is on
// top.
//
// The world's renderers are found by where they lie (see RendererGrid), so that what is out of sight costs
// nothing a frame. A renderer is placed again when its object or one above it moves, and when what its
// LocalBounds depends on changes: a kind either keeps those inputs in BoundsField members, which tell it
// (BoundsNotice::Told), or answers BoundsInputsChanged before each frame. By default it answers yes, which is
// always right.
class Renderer : public Component, public Tinted, private TransformWatcher {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    MaterialPtr material = Material::Default();  // never null

    DrawOrder drawOrder() const { return {sortingLayer, sortingOrder, serial_}; }

    // Holds all that Draw adds, in the object's own units; empty when there is nothing to draw.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(DrawList& list, const Affine& localToScreen) = 0;

protected:
    enum class BoundsNotice {
        Told,   // every change of what LocalBounds depends on calls BoundsChanged
        Asked,  // BoundsInputsChanged is called before each frame
    };

    explicit Renderer(BoundsNotice notice = BoundsNotice::Asked);

    // What LocalBounds depends on changed; it is asked again before the next frame.
    void BoundsChanged();

private:
    template <class T>
    friend class BoundsField;
    friend class RendererGrid;

    // Whether what LocalBounds depends on changed since the last call.
    virtual bool BoundsInputsChanged() { return true; }

    void OnEnable() final;
    void OnDisable() final;
    void WorldMoved() final;

    // The renderer's entry in the grid, kept by RendererGrid.
    struct Placement {
        static constexpr size_t kNowhere = static_cast<size_t>(-1);
        Rect localBounds;                                // as of the last placing
        int left = 0, bottom = 0, right = -1, top = -1;  // the cells it is listed in; none when right < left
        size_t wideAt = kNowhere;                        // in the list of those too large for cells
        size_t staleAt = kNowhere;                       // in the list to place again
        size_t everyFrameAt = kNowhere;                  // in the list asked before each frame
        uint64_t seenInQuery = 0;
        bool joined = false;
        bool everyFrame = false;
    };

    uint64_t serial_;
    EnabledSet<Renderer>::Membership membership_;
    Placement placement_;
};

// What a braced list assigned to a BoundsField<T> makes.
template <class T>
struct BracedValue {
    using type = T;
};
template <class T>
struct BracedValue<std::optional<T>> {
    using type = T;
};

// A member that a renderer's bounds depend on: set and read like the value it holds, and setting it tells the
// renderer. There is no way to change it in place: read it, change the copy and set it again.
template <class T>
class BoundsField {
public:
    explicit BoundsField(Renderer& owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
    BoundsField(const BoundsField&) = delete;
    BoundsField& operator=(const BoundsField&) = delete;

    // A braced list makes the value, or for an optional what it holds: size = {2, 1}.
    template <class U = typename BracedValue<T>::type>
    requires std::is_assignable_v<T&, U&&> BoundsField& operator=(U&& value) {
        value_ = std::forward<U>(value);
        owner_.BoundsChanged();
        return *this;
    }

    const T& read() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): read like the value
    // The pointee of a pointer or optional, else the value itself: mesh->vertices->size().
    auto operator->() const requires std::is_class_v<T> {
        if constexpr (requires { value_.operator->(); }) {
            return value_.operator->();
        } else {
            return &value_;
        }
    }
    decltype(auto) operator*() const requires requires(const T& value) { *value; }
    { return *value_; }
    explicit operator bool() const
        requires(!std::same_as<T, bool> && std::is_constructible_v<bool, const T&>) {
        return static_cast<bool>(value_);
    }
    template <class U>
    requires requires(const T& value, const U& other) { value == other; }
    bool operator==(const U& other) const { return value_ == other; }

private:
    Renderer& owner_;
    T value_;
};

}  // namespace engine
