#pragma once

#include <array>

#include "art/icon_pictures.h"

// The task view's tab icons and the icons of the skill trees that the task groups feed, in the order of the
// groups' and trees' indexes. Life is the heart that the map shows.
namespace emberlore::task_pictures {

inline constexpr char kOverview[] = "Images/Tasks/Overview";
inline constexpr char kStrongHabits[] = "Images/Tasks/StrongHabits";
inline constexpr std::array<const char*, 5> kGroups{"Images/Tasks/Sport", "Images/Tasks/Work",
                                                    "Images/Tasks/Learning", "Images/Tasks/Household",
                                                    "Images/Tasks/Health"};
inline constexpr std::array<const char*, 5> kSkilltrees{"Images/Skilltree/Attack", "Images/Skilltree/Power",
                                                        "Images/Skilltree/Critical",
                                                        "Images/Skilltree/Armour", icon_pictures::kHeart};

}  // namespace emberlore::task_pictures
