#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/enabled_set.h"
#include "engine/core/tinted.h"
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
class Renderer : public Component, public Tinted {
public:
    Renderer();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    MaterialPtr material = Material::Default();  // never null

    DrawOrder drawOrder() const { return {sortingLayer, sortingOrder, serial_}; }

    // Holds all that Draw adds, in the object's own units; empty when there is nothing to draw.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(DrawList& list, const Affine& localToScreen) = 0;

private:
    void OnEnable() final { membership_.Join(*this); }
    void OnDisable() final { membership_.Leave(); }

    uint64_t serial_;
    EnabledSet<Renderer>::Membership membership_;
};

}  // namespace engine
