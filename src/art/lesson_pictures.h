#pragma once

// The combat lessons: the thumb that shows where the finger goes, and the icons of the new-move panel.
namespace emberlore::lesson_pictures {

// A thumb seen from above, its tip (where it touches) at the bottom centre.
inline constexpr char kThumb[] = "Images/Lessons/Thumb";
// The ring a touch leaves on the glass.
inline constexpr char kTouchRing[] = "Images/Lessons/TouchRing";
inline constexpr char kAttackIcon[] = "Images/Lessons/Attack";
inline constexpr char kBlockIcon[] = "Images/Lessons/Block";
inline constexpr char kDodgeIcon[] = "Images/Lessons/Dodge";
inline constexpr char kPotionIcon[] = "Images/Lessons/Potion";

}  // namespace emberlore::lesson_pictures
