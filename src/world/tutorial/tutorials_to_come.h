#pragma once

namespace emberlore {

// The narrator's tutorials after the first steps are not built yet. Until they are, none of them is ever due;
// the narrator tries them in their place all the same.
struct TutorialInventoryPhases {
    static bool IsOpen() { return false; }
};
struct TutorialEnemyPhases {
    static bool IsOpen() { return false; }
};
struct TutorialToElderPhases {
    static bool IsOpen() { return false; }
};
struct TutorialMovementPhases {
    static bool IsOpen() { return false; }
};
struct TutorialCharacterPhases {
    static bool IsOpen() { return false; }
};
struct TutorialRestPhases {
    static bool IsOpen() { return false; }
};
struct AppRatingPhases {
    static bool IsOpen() { return false; }
};
// Also asked by the announcement of a new difficulty, which leaves the news to it while it is due.
struct DifficultyPhases {
    static bool IsOpen() { return false; }
};

}  // namespace emberlore
