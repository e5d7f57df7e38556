#include "services/scores/leaderboard_controller.h"

namespace emberlore {

void LeaderboardController::AddPlayerLevel(int64_t) {}

void LeaderboardController::AddItemLevel(int64_t) {}

void LeaderboardController::AddDifficultyLevel(int64_t) {}

}  // namespace emberlore
