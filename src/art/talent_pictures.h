#pragma once

#include <string>
#include <string_view>

// The skill trees' pictures in the character view.
namespace emberlore::talent_pictures {

// Followed by a talent's key ("charge"): its emblem, light on a pale disc, so that the tint that marks it
// learned or locked gives it its colour. Square.
inline constexpr char kTalentFolder[] = "Images/Talents/";
// The gold seal laid over the corner of a learned talent. Square.
inline constexpr char kUnlocked[] = "Images/Talents/Unlocked";

inline std::string TalentPath(std::string_view key) {
    return std::string(kTalentFolder).append(key);
}

}  // namespace emberlore::talent_pictures
