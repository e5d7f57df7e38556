#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/scores/local_records.h"

namespace emberlore {

// Everything that needs the game services waits for a sign-in: an action runs at once when the player is
// signed in, else at the next sign-in. The queue lives in memory only; a sign-out drops it.
class CloudServicesManager {
public:
    using Action = std::function<void()>;

    // Waiting for the next sign-in, in the order queued.
    static std::vector<Action>& onSignIn();
    static bool initialized();

    // Only the first call does anything.
    static void Setup();
    static void ExecuteWhenLoggedIn(Action action);
    // `callback` runs only once the service confirmed the score.
    static void Submit(const std::string& board, int64_t score, Action callback);
    // Gives the player's fresh entry, stored first through `saveFunc`, when the service has one with a rank;
    // else `localScore`.
    static void ShowScore(const std::string& board, std::function<void(const LeaderboardScore&)> saveFunc,
                          std::optional<LeaderboardScore> localScore,
                          std::function<void(const std::optional<LeaderboardScore>&)> callback);
    static void ShowLeaderboard(const std::string& board);
    // "Name (id)", which signs the cheat reports.
    static std::string GetPlayerString();
};

}  // namespace emberlore
