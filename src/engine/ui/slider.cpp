/*
 * Translates between a value, the handle's place on the track and the finger's position. Touches
 * change only the value; the rectangles follow in OnLayoutDone, and the handle's start and share
 * are part of the layout inputs for that reason.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after limiting, so pushing on past a limit raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    // Rounding comes first, so the limits win: with a maximum of 2.5, a value of 2.6 rounds to 3
    // and ends at 2.5.
    value_ = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
}

float Slider::HandleStart() const {
    const float range = maxValue - minValue;
    // The handle's start can only travel over what the handle leaves free: at half the range, a
    // share of 0.25 gives 0.5 * 0.75 = 0.375.
    return range > 0.0f ? Clamp01((value_ - minValue) / range) * (1.0f - HandleShare()) : 0.0f;
}

float Slider::TrackFraction(Vec2 screenPoint) const {
    RectTransform& track =
        handleRect ? RectTransform::Of(*handleRect->gameObject().parent()) : rectTransform();
    return Along(Affine::Onto(track.rect()).Inverse().Apply(track.WorldToLocal(screenPoint)), axis);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip_ = TrackFraction(event.position) - HandleStart();
    // A finger on the handle keeps its grip, so the handle does not jump. Elsewhere on the track
    // the handle centres itself under the finger.
    if (grip_ < 0.0f || grip_ > HandleShare()) grip_ = HandleShare() / 2;
    Follow(event.position);
}

void Slider::Follow(Vec2 screenPoint) {
    const float travel = 1.0f - HandleShare();
    // A handle that fills the track has nowhere to go, and travel would be a zero divisor.
    if (interactable && travel > 0.0f)
        SetValue(Lerp(minValue, maxValue, (TrackFraction(screenPoint) - grip_) / travel));
}

void Slider::AddLayoutInputs(LayoutFingerprint& inputs) const {
    inputs.Add(axis, HandleStart(), HandleShare(), handleRect, fillRect);
}

void Slider::OnLayoutDone() {
    const float start = HandleStart();
    if (fillRect) Along(fillRect->anchorMax, axis) = start;
    if (!handleRect) return;
    Along(handleRect->anchorMin, axis) = start;
    Along(handleRect->anchorMax, axis) = start + HandleShare();
}

}  // namespace engine::ui
