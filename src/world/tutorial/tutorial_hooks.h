#pragma once

#include <functional>

#include "engine/core/service.h"

namespace emberlore {

// What the narrator's tutorials ask of the parts of the game above the map: the difficulty's announcement
// and the analytics. The program puts in the answers (src/app/services_hookup.cpp); alone, as in the map's
// tests, nothing is announced and nothing reported.
struct TutorialHooks {
    // Opens the announcement of a newly unlocked difficulty when one is due; true when it was due.
    std::function<bool()> announceUnlockedDifficulty = [] { return false; };
    // A lesson of the combat tutorial is done; its number.
    std::function<void(int)> combatTutorialFinished = [](int) {};
    // The hero's first fight has begun.
    std::function<void()> trackFirstCombat = [] {};
};

inline TutorialHooks& TutorialServices() {
    return engine::Service<TutorialHooks>();
}

}  // namespace emberlore
