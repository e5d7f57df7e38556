#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/tinted.h"
#include "engine/ui/element.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

// Shows the UI objects below it, parents first and siblings in order. An outermost canvas covers the screen
// and is scaled so that the reference resolution always fits; a canvas within another is an ordinary
// rectangle that is sorted on its own and escapes the masks above it. A RenderStage below a canvas is drawn
// in its place.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

    int sortingOrder = 0;      // higher lies on top; among equals, the one enabled later
    bool behindWorld = false;  // a backdrop for the camera's sprites

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // The enabled canvases, back to front.
    static std::vector<Canvas*> Sorted();
    // Gives every shown UI object its place; runs at the end of each frame, and lays out again only the
    // canvases in which something that the layout reads has changed.
    static void LayOutAll();

    // The outermost canvas above this one, or this one.
    Canvas& rootCanvas();
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    void Draw(DrawList& list);
    // The object of the topmost raycast target at a screen point, or null.
    GameObject* Raycast(Vec2 screenPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen();

    std::optional<uint64_t> laidOutInputs_;  // of the last layout
};

// Cuts what is drawn, and what can be touched, on and below its object to the object's rectangle.
class RectMask final : public Component {};

// Tints or fades everything below it by its colour.
class CanvasGroup final : public Element, public Tinted {
public:
    bool blocksRaycasts = true;

    Color Shade() const override { return color; }
};

}  // namespace engine::ui
