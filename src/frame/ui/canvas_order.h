#pragma once

// The sorting orders of the canvases that lie over the views' own, which keep the default of 0.
namespace emberlore::canvas_order {

inline constexpr int kMenu = 10;
inline constexpr int kPanels = 50;   // less the panel's kind
inline constexpr int kConsent = 60;  // the consent prompt, over all that a start may show

}  // namespace emberlore::canvas_order
