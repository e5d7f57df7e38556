#pragma once

namespace emberlore {

// The drawing orders within one row of cells. Lower rows are drawn over upper rows, so each row has a band
// of its own, and a cell's markers and figure lie at fixed places in its band.
namespace RenderOrder {
inline constexpr int BEHIND_TILE = -1;
inline constexpr int TILE = 0;
inline constexpr int SIGNPOST_MARKER = 1;
inline constexpr int SOCKEL = 2;
inline constexpr int TASKSPERRE = 2;
inline constexpr int FAST_TRAVEL_TEXT = 3;
inline constexpr int TASK_TEXTBOX = 3;
inline constexpr int TASK_LABEL = 4;
inline constexpr int ENEMY_ELITE = 4;
inline constexpr int ENEMY_AGGRESSIVE = 5;
inline constexpr int MERCHANT_MARKER = 6;
inline constexpr int QUEST_MARKER = 6;
inline constexpr int QUEST_TEXT_CONTAINER = 7;
inline constexpr int ENEMY_SHADOW = 8;
inline constexpr int ENEMY_START = 9;
inline constexpr int ENEMY_LENGTH = 8;
inline constexpr int ENEMY_END = 17;
inline constexpr int TOKEN_FRAME = 18;
inline constexpr int ENEMY_TOKEN = 19;
inline constexpr int SOCKEL_BANNER = 19;
inline constexpr int ENEMY_LABEL = 20;
inline constexpr int QUEST_TEXT_LABEL = 20;
inline constexpr int COMBAT_MARKER = 21;
inline constexpr int LENGTH = 22;
}  // namespace RenderOrder

}  // namespace emberlore
