#pragma once

#include <functional>
#include <string_view>

#include "engine/core/service.h"

namespace emberlore {

// What the narrator's tutorials ask of the parts of the game above the map: the hero's items, character view
// and difficulty, the remote settings and the analytics (the store review goes through the map's encounters).
// The program puts in the answers (src/app/services_hookup.cpp); alone, as in the map's tests, nothing is
// there to ask.
struct TutorialHooks {
    // Opens the announcement of a newly unlocked difficulty when one is due; true when it was due.
    std::function<bool()> announceUnlockedDifficulty = [] { return false; };
    // A lesson of the combat tutorial is done; its number.
    std::function<void(int)> combatTutorialFinished = [](int) {};
    // The hero's first fight has begun.
    std::function<void()> trackFirstCombat = [] {};

    // The inventory holds an item that is not worn.
    std::function<bool()> hasUnequippedItem = [] { return false; };
    // A difficulty above the first has been unlocked.
    std::function<bool()> difficultyUnlocked = [] { return false; };
    // Opens the announcement of the unlocked difficulty, which waits behind the narrator.
    std::function<void()> openUnlockDifficulty = [] {};
    // The hero level from which the narrator asks for a store rating.
    std::function<int()> minRatingLevel = [] { return 8; };

    // The character view, while it exists; each does nothing without it.
    // Brings the tab of that name to the front.
    std::function<void(std::string_view)> switchCharacterTab = [](std::string_view) {};
    // Shows the info box of a skill tree.
    std::function<void(int)> displayTreeInfoText = [](int) {};
    // Shows the info box of the talent at that index across the hero's trees.
    std::function<void(int)> displayTalentInfo = [](int) {};
    // Hides the info box that is open.
    std::function<void()> hideActiveInfoPanel = [] {};
};

inline TutorialHooks& TutorialServices() {
    return engine::Service<TutorialHooks>();
}

}  // namespace emberlore
