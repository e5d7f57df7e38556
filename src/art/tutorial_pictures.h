#pragma once

// The narrator of the map's tutorials and the hand he points with.
namespace emberlore::tutorial_pictures {

inline constexpr char kNarrator[] = "Images/Tutorial/Narrator";
inline constexpr char kPointer[] = "Images/Tutorial/Pointer";

}  // namespace emberlore::tutorial_pictures
