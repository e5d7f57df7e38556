#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

// Lays out an object and all that is shown below it. Every canvas in which something changed gets this at the
// end of the frame; call it to read sizes or positions in the frame that changed them.
void RebuildLayout(GameObject& root);

// Everything that the layout of an object and all that is shown below it reads: rectangles, transforms,
// texts, settings, which components are enabled and which children shown.
uint64_t LayoutInputs(const GameObject& root);

// Gives its object the size that its text or its layout group prefers.
class ContentSizeFitter final : public Component {
public:
    bool horizontal = false;
    bool vertical = false;
    Vec2 minSize;
};

// How the parent's layout group treats this object.
class LayoutElement final : public Component {
public:
    float flexible = 0.0f;  // above 0: takes this share of the room that the other children leave
    bool ignoreLayout = false;
};

// Lines its children up, from left to right or from top to bottom. They keep their own (or fitted) size
// unless they are flexible or the group stretches them.
class LayoutGroup final : public Element {
public:
    Axis direction = Axis::Vertical;
    float spacing = 0.0f;
    Insets padding;
    Vec2 alignment = anchor::kCenter;
    bool stretch = false;  // children fill the group across its direction

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override {
        inputs.Add(direction, spacing, padding, alignment, stretch);
    }
};

// Fills centred rows of equal cells from the top, as many to a row as its width allows.
class GridLayoutGroup final : public Element {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    Insets padding;

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override { inputs.Add(cellSize, spacing, padding); }

private:
    int Columns() const;
};

}  // namespace engine::ui
