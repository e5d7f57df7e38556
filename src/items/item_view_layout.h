#pragma once

#include "engine/core/math.h"

// Where the inventory and the merchant view put their pieces on the sheet, in reference units.
namespace emberlore::item_view_layout {

inline constexpr engine::Vec2 kSheetSize{1680.0f, 1000.0f};
inline constexpr float kLeft = 64.0f;  // of the header column
inline constexpr float kColumnWidth = 560.0f;
inline constexpr float kBelowTitle = 190.0f;
inline constexpr float kHeaderHeight = 440.0f;
inline constexpr float kBelowHeader = kBelowTitle + kHeaderHeight + 40.0f;
inline constexpr float kRight = kLeft + kColumnWidth + 48.0f;  // of the tabs and the list
inline constexpr float kListWidth = kSheetSize.x - kRight - 64.0f;
inline constexpr float kTabsHeight = 130.0f;
inline constexpr float kListTop = kBelowTitle + kTabsHeight + 20.0f;
inline constexpr engine::Vec2 kListSize{kListWidth, kSheetSize.y - kListTop - 56.0f};

}  // namespace emberlore::item_view_layout
