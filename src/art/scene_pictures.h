#pragma once

// The pictures that fill the screen.
namespace emberlore::scene_pictures {

// Followed by a name of kAreaResourceNames. 1920x1080, with open ground in the lower third.
inline constexpr char kBackgroundFolder[] = "Images/Backgrounds/";
// Followed by the name of a kind of ground. 1920x180, for the bottom edge of the screen.
inline constexpr char kForegroundFolder[] = "Images/Foregrounds/";

// 1920x1080; the middle of its upper third is left free for the title.
inline constexpr char kStart[] = "Images/Loading/Start";
// Square; nothing is lost when a tenth of its height is masked off.
inline constexpr char kLoading[] = "Images/Loading/Campfire";

}  // namespace emberlore::scene_pictures
