#pragma once

#include <functional>

#include "engine/core/service.h"

namespace emberlore {

class Enemy;

// What the map asks of the parts of the game that stand on it: the hero's experience and gear, the
// difficulty and the review prompt. The program puts in each part's answer (src/app/services_hookup.cpp); a
// map built alone, as in its tests, plays on with these.
struct MapEncounters {
    // The experience the hero gains for a defeated enemy.
    std::function<int(const Enemy&)> gainExpForEnemy = [](const Enemy&) { return 0; };
    // One step of progress toward the next difficulty level.
    std::function<void()> addDifficultyProgress = [] {};
    // A fallen hero starts the way to the next difficulty level over.
    std::function<void()> resetDifficultyProgress = [] {};
    // May ask for a store review once the hero stands on the map with nothing to do; the flag forces it.
    std::function<void(bool)> tryShowRating = [](bool) {};
    // The average item level of the hero's equipped items, which the enemies' tokens compare with; -1 when
    // there is no inventory to ask.
    std::function<int()> averageItemLevel = [] { return -1; };
};

inline MapEncounters& Encounters() {
    return engine::Service<MapEncounters>();
}

}  // namespace emberlore
