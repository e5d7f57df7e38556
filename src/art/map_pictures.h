#pragma once

#include <array>

#include "engine/core/math.h"

// What stands on the map's cells. Every pivot is chosen so that the picture sits right when it is put at
// the centre of its cell.
namespace emberlore::map_pictures {

// Where a picture has room for its text, in world units from the centre of the cell.
struct LabelBox {
    engine::Vec2 centre;
    engine::Vec2 size;
};

inline constexpr char kEnemyBase[] = "Images/Map/EnemyBase";
inline constexpr char kShadow[] = "Images/Map/Shadow";
inline constexpr char kNameBanner[] = "Images/Map/NameBanner";
inline constexpr char kTokenFrame[] = "Images/Map/TokenFrame";
// By token index: from no stronger than the hero to far stronger.
inline constexpr std::array<const char*, 5> kLevelTokens = {
    "Images/Map/TokenEasy", "Images/Map/TokenEven", "Images/Map/TokenHard", "Images/Map/TokenVeryHard",
    "Images/Map/TokenDeadly"};
inline constexpr char kEliteMark[] = "Images/Map/EliteMark";
inline constexpr char kQuestEnemyHalo[] = "Images/Map/QuestEnemyHalo";
inline constexpr char kDefeatedStones[] = "Images/Map/DefeatedStones";
inline constexpr char kHeroRing[] = "Images/Map/HeroRing";
inline constexpr char kCombatMark[] = "Images/Map/CombatMark";
// Points up and has its pivot in its middle: turn it and put it inside the edge that it guards.
inline constexpr char kAggressionArrow[] = "Images/Map/AggressionArrow";

inline constexpr char kGoldenQuestMarker[] = "Images/Map/GoldenQuestMarker";
inline constexpr char kNormalQuestMarker[] = "Images/Map/NormalQuestMarker";
inline constexpr char kTutorialQuestMarker[] = "Images/Map/TutorialQuestMarker";
// The plates may be widened by slicing.
inline constexpr char kGoldenQuestPlate[] = "Images/Map/GoldenQuestPlate";
inline constexpr char kNormalQuestPlate[] = "Images/Map/NormalQuestPlate";

inline constexpr char kHabitLockClosed[] = "Images/Map/HabitLockClosed";
inline constexpr char kHabitLockOpen[] = "Images/Map/HabitLockOpen";
inline constexpr char kHabitTextBox[] = "Images/Map/HabitTextBox";
inline constexpr char kMerchantMarker[] = "Images/Map/MerchantMarker";
inline constexpr char kSignpostMarker[] = "Images/Map/SignpostMarker";
inline constexpr char kBlockade[] = "Images/Map/Blockade";
inline constexpr char kFastTravelMarker[] = "Images/Map/FastTravelMarker";
inline constexpr char kReturnMarker[] = "Images/Map/ReturnMarker";

// The rows below cover whatever leaves the lower half of a cell, which is why this one is so narrow.
// On the name banner, the habit text box and both travel markers; all are dark, for cream text.
inline constexpr LabelBox kCellLabel{{0, -0.56f}, {2.0f, 0.58f}};
// On the quest plates, which are light, for ink text.
inline constexpr LabelBox kQuestLabel{{0, 0.5f}, {3.0f, 0.6f}};

// A sliced frame for the whole screen, open in the middle, that makes the overview look like a paper map.
inline constexpr char kOverviewMask[] = "Images/Map/OverviewMask";

}  // namespace emberlore::map_pictures
