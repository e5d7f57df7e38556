#pragma once

namespace emberlore {

// The narrator's lesson on the difficulty. Until the narrator's lessons are built it is never open, so a
// newly unlocked difficulty is announced by its own panel.
struct DifficultyPhases {
    static bool IsOpen() { return false; }
};

}  // namespace emberlore
