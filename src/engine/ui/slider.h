#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

// A value picked by touching or dragging along a track, from left to right or from bottom to top.
class Slider : public Selectable, public DragHandler {
public:
    Axis axis = Axis::Horizontal;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* handleRect = nullptr;  // travels through its parent's rectangle, which is the track
    RectTransform* fillRect = nullptr;    // covers its parent up to the value
    Signal<float> onValueChanged;

    float value() const { return value_; }
    // Both keep the value within the limits.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }
    void OnLayoutDone() override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override;

private:
    // The share of the track that the handle covers.
    virtual float HandleShare() const { return 0.0f; }
    float HandleStart() const;
    float TrackFraction(Vec2 screenPoint) const;
    void Follow(Vec2 screenPoint);

    float value_ = 0.0f;
    float grip_ = 0.0f;  // where the finger holds the handle, as a share of the track from the handle's start
};

// The slider of a scroll view, whose handle also shows how much of the content is in sight.
class Scrollbar final : public Slider {
public:
    float size = 0.0f;  // at 0 the handle has just its own sizeDelta

private:
    float HandleShare() const override { return Clamp01(size); }
};

}  // namespace engine::ui
