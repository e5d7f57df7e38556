#pragma once

#include <cstdint>

namespace emberlore {

// Submits scores to the leaderboards. No service is connected yet.
class LeaderboardController {
public:
    static void AddPlayerLevel(int64_t score);
    static void AddItemLevel(int64_t score);
    static void AddDifficultyLevel(int64_t score);
};

}  // namespace emberlore
