#pragma once

#include "engine/core/math.h"

// The measures that views and panels share, in units of the 1920x1080 reference screen.
namespace emberlore::theme {

inline constexpr float kTitleFont = 58.0f;
inline constexpr float kBodyFont = 38.0f;
inline constexpr float kSmallFont = 30.0f;
inline constexpr float kSmallestFont = 20.0f;  // how far a long translation may shrink to fit

inline constexpr float kGap = 24.0f;
inline constexpr float kPanelPadding = 64.0f;  // clears a panel's frame

inline constexpr engine::Vec2 kButtonSize{340.0f, 104.0f};
inline constexpr engine::Vec2 kIconSize{128.0f, 128.0f};
inline constexpr engine::Vec2 kControlSize{520.0f, 88.0f};
inline constexpr engine::Vec2 kBarSize{520.0f, 48.0f};

}  // namespace emberlore::theme
