#pragma once

#include <string>

#include "engine/core/math.h"

// Where the task view puts its pieces, in reference units, and the names of its templates.
namespace emberlore::task_view_layout {

inline constexpr engine::Vec2 kSheetSize{1680.0f, 1000.0f};
inline constexpr float kSide = 64.0f;
inline constexpr float kBelowTitle = 180.0f;
inline constexpr engine::Vec2 kTabSize{188.0f, 150.0f};
inline constexpr float kListTop = kBelowTitle + kTabSize.y + 10.0f;
inline constexpr engine::Vec2 kListSize{kSheetSize.x - 2 * kSide, kSheetSize.y - kListTop - 56.0f};
inline constexpr float kRowHeight = 140.0f;

// The marker of the tab for a list index + 1, which the rows copy as their icon.
inline std::string TabMarkerTemplate(int tab) {
    return "Prefabs/Tasks/TabMarker" + std::to_string(tab);
}

}  // namespace emberlore::task_view_layout
