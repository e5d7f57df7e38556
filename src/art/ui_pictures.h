#pragma once

// The skins of the user interface. Sizes are in pixels of the 1920x1080 reference screen.
namespace emberlore::ui_pictures {

// Sliced; the number is the width of the border.
inline constexpr char kPanel[] = "Images/UI/Panel";                // 48; parchment in a wooden frame
inline constexpr char kWoodPanel[] = "Images/UI/WoodPanel";        // 32; dark, for cream text
inline constexpr char kInset[] = "Images/UI/Inset";                // 20; a translucent well on either panel
inline constexpr char kButton[] = "Images/UI/Button";              // 28; light, for ink text and for tinting
inline constexpr char kHighlight[] = "Images/UI/Highlight";        // 36; a glowing frame around a selection
inline constexpr char kBadge[] = "Images/UI/Badge";                // 24; red, round at 52x52
inline constexpr char kBarFrame[] = "Images/UI/BarFrame";          // 16; the fill goes 7 inside its edge
inline constexpr char kScrollTrack[] = "Images/UI/ScrollTrack";    // 11
inline constexpr char kScrollHandle[] = "Images/UI/ScrollHandle";  // 11
inline constexpr char kSideFiller[] = "Images/UI/SideFiller";      // 20 at the left and right

inline constexpr char kBarFill[] = "Images/UI/BarFill";  // white, to be tinted and stretched
inline constexpr char kRoundButton[] = "Images/UI/RoundButton";
inline constexpr char kToggleBox[] = "Images/UI/ToggleBox";
inline constexpr char kDropDownArrow[] = "Images/UI/DropDownArrow";
inline constexpr char kSpinner[] = "Images/UI/Spinner";  // to be turned clockwise
inline constexpr char kCheckMark[] = "Images/UI/CheckMark";
inline constexpr char kCross[] = "Images/UI/Cross";

}  // namespace emberlore::ui_pictures
