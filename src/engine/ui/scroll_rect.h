#pragma once

#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace engine::ui {

// Moves a content rectangle within its parent, the viewport, by drag, inertia, wheel and scrollbars, and
// never past its edges. Content smaller than the viewport rests at the side its pivot names.
class ScrollRect : public Element, public DragHandler, public WheelHandler {
public:
    WeakRef<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Hidden while there is nothing to scroll.
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    Vec2 velocity;                // of the content, in canvas units a second; it dies down by itself
    Signal<Vec2> onValueChanged;  // the new normalized position
    Signal<> onBeginDrag;

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 normalizedPosition() const;
    // Counts with the content as it is now, rows added in this frame included.
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Axis::Vertical, 1.0f); }
    void ScrollToBottom() { SetNormalizedPosition(Axis::Vertical, 0.0f); }

    void OnPotentialDrag(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;
    // Keeps the content within bounds and the scrollbars in step; a subclass may adjust them afterwards.
    void OnLayoutDone() override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override {
        inputs.Add(content.get(), horizontal, vertical, horizontalScrollbar, verticalScrollbar);
    }

protected:
    void OnDisable() override;

private:
    // Along one axis: how much of the content is out of sight, and how much of that lies before the viewport.
    struct Overflow {
        float total;
        float before;
    };
    void LateUpdate() override;
    RectTransform& Viewport() const { return RectTransform::Of(*content->gameObject().parent()); }
    Overflow OverflowAlong(Axis axis) const;
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    void MoveBy(Vec2 distance);
    void MoveTo(Axis axis, float position);
    void KeepInBounds(Axis axis);
    void ShowOn(Scrollbar& bar, Axis axis) const;

    bool dragging_ = false;
    Vec2 draggedThisFrame_;
    std::optional<Vec2> shownPosition_;
};

}  // namespace engine::ui
