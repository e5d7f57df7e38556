#pragma once

#include <array>
#include <string_view>

namespace emberlore {

// The ten areas. The numbers are stored in preferences and in file names.
enum class MapLevel { vale, meadows, forrest, city, coast, island, swamp, north, desert, hell };

inline constexpr int kAreaCount = 10;

// What each area is called in the resource paths of its pictures and sounds, by area number.
inline constexpr std::array<std::string_view, kAreaCount> kAreaResourceNames = {
    "Vale", "Meadow", "Forrest", "City", "Coast", "Island", "Swamp", "North", "Desert", "Hell"};

constexpr bool IsArea(int number) {
    return number >= 0 && number < kAreaCount;
}

}  // namespace emberlore
