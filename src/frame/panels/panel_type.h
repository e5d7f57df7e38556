#pragma once

namespace emberlore {

// The kind of a modal panel. The value is its priority: of the open panels, the lowest runs.
enum class PanelType {
    review = 1,
    loading = 2,
    loadingDialog = 3,
    confirmDialog = 4,
    reward = 5,
    itemChoser = 6,
    unlockSkin = 7,
    rating = 11,
    tutorialIntro = 12,
    unlockDifficulty = 13,
    fightOrFlight = 15,
    rest = 16,
    difficultySettings = 17,
    blockAction = 18,
    progress = 19,
};

}  // namespace emberlore
