#pragma once

#include <array>
#include <string_view>

namespace emberlore {

// The narrator's tutorials by kind; the numbers are those of the stored progress.
enum class TutorialType {
    empty = 0,
    start = 1,
    movement = 2,
    quest = 3,
    inventory = 4,
    combat = 5,
    talent = 6,
    attacked = 7,
    rest = 8,
    rating = 9,
    toElder = 10,
    enemy = 11,
    difficulty = 15,
};

// The stored names, indexed by value; values without a kind have none.
inline const std::array<std::string_view, 16>& JsonNames(TutorialType) {
    static constexpr std::array<std::string_view, 16> kNames{
        "empty", "start",    "movement", "quest", "inventory", "combat", "talent", "attacked",
        "rest",  "rating",   "toElder",  "enemy", "",          "",       "",       "difficulty"};
    return kNames;
}

}  // namespace emberlore
