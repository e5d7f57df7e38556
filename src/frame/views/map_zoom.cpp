/*
 * Turns the stored zoom setting into a camera size and enlarges it for narrow screens.
 */
#include "frame/views/map_zoom.h"

#include <algorithm>

#include "engine/input/input.h"
#include "frame/preference_keys.h"

namespace emberlore {

namespace {

constexpr float kNearSize = 6.5f;
constexpr float kMediumSize = 8.0f;
constexpr float kFarSize = 10.0f;
constexpr float kReferenceAspect = 16.0f / 9.0f;

}  // namespace

float CameraSize() {
    switch (prefs::kZoomLevel.Get()) {
        case 2: return kFarSize;
        case 1: return kMediumSize;
        default: return kNearSize;
    }
}

float NormalizedCameraSize() {
    const engine::Vec2 screen = engine::Input::Current().screenSize();
    const float size = CameraSize();
    // At 1600 x 1200 the factor is 0.75 * 16/9 = 1.33, so 6.5 becomes about 8.67. Wider than 16:9
    // it drops below 1, and max keeps the plain size.
    return std::max(size, size * (screen.y / screen.x) * kReferenceAspect);
}

}  // namespace emberlore
