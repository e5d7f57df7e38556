/*
 * Evaluates a keyed curve: the constructor works out a slope for each key once, and At finds the
 * keys around a time and holds, interpolates or eases between them.
 */
#include "engine/figure/animation_clip.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

float Slope(Curve::Key from, Curve::Key to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape)
    : keys_(std::move(keys)), slopes_(keys_.size(), 0.0f), shape_(shape) {
    // The harmonic mean of the slopes on both sides is never steep enough to overshoot.
    for (size_t i = 1; i + 1 < keys_.size(); ++i) {
        const float before = Slope(keys_[i - 1], keys_[i]);
        const float after = Slope(keys_[i], keys_[i + 1]);
        // Slopes of 1 and 3 give 1.5. At a turning point or beside a flat stretch the product is
        // not positive and the slope stays 0, as at both end keys.
        if (before * after > 0.0f) slopes_[i] = 2.0f * before * after / (before + after);
    }
}

float Curve::At(float time) const {
    size_t next = 0;
    while (next < keys_.size() && keys_[next].time <= time) ++next;
    // A key exactly at the given time counts as passed, so next is 0 only before the first key.
    if (next == 0) return keys_.front().value;
    const Key from = keys_[next - 1];
    if (next == keys_.size() || shape_ == Shape::Steps) return from.value;

    const Key to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (shape_ == Shape::Linear) return std::lerp(from.value, to.value, t);
    const float rest = 1.0f - t;
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (slopes_[next - 1] * rest - slopes_[next] * t);
}

}  // namespace engine
