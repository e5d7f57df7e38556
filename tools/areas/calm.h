#pragma once

namespace emberlore::areas {

// Whether a cell is too near to where the hero appears for an aggressive enemy: to the signpost at which he
// enters the area, or to any city or signpost. The steps are counted over whatever lies between.
constexpr bool MustBeCalm(int stepsFromEntry, int stepsFromPlaces) {
    constexpr int kAroundEntry = 5;
    constexpr int kAroundPlaces = 2;  // so that the first step off one is safe too
    return stepsFromEntry <= kAroundEntry || stepsFromPlaces <= kAroundPlaces;
}

}  // namespace emberlore::areas
