/*
 * Scrolls by changing the content's anchoredPosition. Drag and wheel move it freely as events
 * arrive, and LateUpdate adds the inertia. Bounds are enforced later, in OnLayoutDone, when sizes
 * are settled; there the scrollbars are also read and updated and a new position is announced.
 */
#include "engine/ui/scroll_rect.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace engine::ui {

namespace {
constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 5.0f;
// How quickly, per second, the velocity takes on that of the dragging finger.
constexpr float kVelocityResponse = 20.0f;
constexpr float kUnitsPerNotch = 120.0f;
// Less overflow than this is rounding.
constexpr float kSlack = 0.5f;
}  // namespace

ScrollRect::Overflow ScrollRect::OverflowAlong(Axis axis) const {
    const Rect view = Viewport().rect();
    const Rect whole = content->RectInParent();
    // A view from -100 to 100 and content from -350 to 150 give a total of 500 - 200 = 300 and a
    // before of -100 + 350 = 250.
    return {Along(whole.size() - view.size(), axis), Along(Vec2{view.x - whole.x, view.y - whole.y}, axis)};
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 position;
    if (!content) return position;
    for (Axis axis : kAxes) {
        const auto [total, before] = OverflowAlong(axis);
        // Without real overflow the fraction would be a division by almost nothing, so the pivot's
        // side stands in.
        Along(position, axis) = total > kSlack ? Clamp01(before / total) : Along(content->pivot, axis);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!content) return;
    RebuildLayout(content->gameObject());
    MoveTo(axis, position);
}

void ScrollRect::MoveTo(Axis axis, float position) {
    const auto [total, before] = OverflowAlong(axis);
    // Shifts the content until before equals the wanted part of total. With before 250 and total
    // 300, position 1 moves it by -50, which brings the top edges together.
    Along(content->anchoredPosition, axis) += before - total * Clamp01(position);
    Along(velocity, axis) = 0.0f;
}

void ScrollRect::MoveBy(Vec2 distance) {
    if (!content) return;
    for (Axis axis : kAxes) {
        if (Scrolls(axis)) Along(content->anchoredPosition, axis) += Along(distance, axis);
    }
}

void ScrollRect::KeepInBounds(Axis axis) {
    const auto [total, before] = OverflowAlong(axis);
    if (total <= kSlack)
        MoveTo(axis, Along(content->pivot, axis));
    else if (before < -kSlack || before > total + kSlack)
        MoveTo(axis, before / total);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    onBeginDrag.Raise();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Turns the finger's movement from screen pixels into this object's own units, so the content
    // keeps up with it at any canvas scale.
    const Vec2 distance = transform().LocalToWorld().Inverse().ApplyToVector(event.delta);
    MoveBy(distance);
    draggedThisFrame_ += distance;
}

void ScrollRect::OnWheel(float notches) {
    onBeginDrag.Raise();
    velocity = {};
    // Positive notches move the content down, towards showing its top, or to the right.
    MoveBy(Vec2{notches, -notches} * kUnitsPerNotch);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    const float dt = Time::unscaledDeltaTime();
    // No time has passed, for instance on a zero-length frame, and the division below would fail.
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Closes part of the gap to the finger's speed: 0.4 of it in a frame of 0.02 s, all of it
        // from 0.05 s on. A finger that rests before lifting thus lets the velocity fade, and the
        // content is not flung.
        velocity += (dragged / dt - velocity) * Clamp01(dt * kVelocityResponse);
        return;
    }
    // The power makes the slowdown independent of the frame rate: 100 becomes 13.5 after one
    // second, however many frames that took.
    velocity = velocity * std::pow(kSpeedLeftAfterASecond, dt);
    if (velocity.Length() < kRestingSpeed) velocity = {};
    MoveBy(velocity * dt);
}

void ScrollRect::OnLayoutDone() {
    if (!content) return;
    for (Axis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        Scrollbar* bar = axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
        // A bar that differs from the position last shown has been moved since, so the content
        // follows it. This must come before ShowOn, which overwrites the bar's value. In the first
        // pass nothing has been shown yet and the content decides.
        const bool barMoved = bar && shownPosition_ && bar->value() != Along(*shownPosition_, axis);
        if (barMoved) MoveTo(axis, bar->value());
        KeepInBounds(axis);
        if (bar) ShowOn(*bar, axis);
    }
    const Vec2 position = normalizedPosition();
    // The first pass only records the position; value_or makes it compare equal, so nothing is
    // raised.
    if (std::exchange(shownPosition_, position).value_or(position) != position)
        onValueChanged.Raise(position);
}

void ScrollRect::ShowOn(Scrollbar& bar, Axis axis) const {
    const bool needed = OverflowAlong(axis).total > kSlack;
    bar.gameObject().SetActive(needed);
    // A view of 200 on content of 500 gives a handle over 0.4 of the track.
    bar.size = needed ? Along(Viewport().size(), axis) / Along(content->size(), axis) : 1.0f;
    bar.SetValueWithoutNotify(Along(normalizedPosition(), axis));
}

}  // namespace engine::ui
