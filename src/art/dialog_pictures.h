#pragma once

#include <array>

// The speech bubbles of the dialog view. Bubbles 0 to 3 grow with the line's length and point their tail to
// the lower left, at a speaker on the left; mirrored, they point at one on the right.
namespace emberlore::dialog_pictures {

inline constexpr std::array<const char*, 6> kSpeechBubbles{
    "Images/Dialog/BubbleShort",   "Images/Dialog/BubbleMedium", "Images/Dialog/BubbleLong",
    "Images/Dialog/BubbleLongest", "Images/Dialog/Narrator",     "Images/Dialog/Thoughts"};

// The parts of each bubble that its text may fill, as insets from its edges in pixels: left, right, top,
// bottom. The tail and the curls lie outside.
struct TextArea {
    float left, right, top, bottom;
};
inline constexpr std::array<TextArea, 6> kTextAreas{{
    {44, 44, 34, 82},
    {50, 50, 36, 88},
    {56, 56, 40, 94},
    {60, 60, 44, 98},
    {92, 92, 42, 42},
    {58, 58, 44, 110},
}};

// The pictures' sizes in pixels.
struct Size {
    float width, height;
};
inline constexpr std::array<Size, 6> kSizes{{
    {460, 200},
    {640, 250},
    {800, 300},
    {940, 360},
    {1120, 240},
    {760, 340},
}};

}  // namespace emberlore::dialog_pictures
