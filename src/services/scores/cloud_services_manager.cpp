/*
 * Runs game service calls now or after a sign-in, depending on whether the player is signed in.
 * Score submission, score loading and the board view all pass through ExecuteWhenLoggedIn, which
 * queues in the shared State. SignInChanged empties that queue, and Setup must have connected it
 * for queued actions to run. At a sign-in, unsent local records are submitted ahead of the queued
 * actions.
 */
#include "services/scores/cloud_services_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/game_services.h"
#include "engine/text/format.h"
#include "services/scores/leaderboard_controller.h"

namespace emberlore {

namespace {

struct State {
    std::vector<CloudServicesManager::Action> onSignIn;
    bool initialized = false;
    engine::Connection signInChanged;
};

State& Current() {
    return engine::Service<State>();
}

// Actions run from the local vector, so one that queues another action does not disturb the loop;
// the new one waits for the next change.
void SignInChanged(bool signedIn) {
    // Taken before anything runs, so that an action may queue again, and so that a sign-out drops it.
    std::vector<CloudServicesManager::Action> waiting = std::exchange(Current().onSignIn, {});
    if (!signedIn) return;
    LeaderboardController::TryAgainAll();
    for (CloudServicesManager::Action& action : waiting) action();
}

}  // namespace

// This is the live queue and not a copy: changing it changes what the next sign-in runs.
std::vector<CloudServicesManager::Action>& CloudServicesManager::onSignIn() {
    return Current().onSignIn;
}

bool CloudServicesManager::initialized() {
    return Current().initialized;
}

void CloudServicesManager::Setup() {
    State& state = Current();
    if (state.initialized) return;
    engine::GameServices& services = engine::GameServices::Current();
    // Connected before Start, so that a sign-in reported during Start is not missed. The flag is
    // set last: if either call throws, a later Setup tries again.
    state.signInChanged = services.signInChanged().Connect(SignInChanged);
    services.Start();
    state.initialized = true;
}

void CloudServicesManager::ExecuteWhenLoggedIn(Action action) {
    engine::GameServices& services = engine::GameServices::Current();
    if (services.IsSignedIn()) {
        action();
        return;
    }
    std::vector<Action>& waiting = Current().onSignIn;
    waiting.push_back(std::move(action));
    // Only the action that finds the queue empty asks for a sign-in. Three calls while signed out
    // lead to one request and three queued actions. The action is queued before the request, so an
    // answer arriving during the call already finds it.
    if (waiting.size() == 1) services.RequestSignIn();
}

void CloudServicesManager::Submit(const std::string& board, int64_t score, Action callback) {
    // Captured by value, since the lambda may run long after the caller's arguments are gone.
    ExecuteWhenLoggedIn([board, score, callback = std::move(callback)] {
        engine::GameServices::Current().SubmitScore(
            board, score, [board, score, callback](const engine::SubmitResult& result) {
                if (result.Confirmed()) {
                    if (callback) callback();
                } else if (!result.error.empty()) {
                    engine::Log::Warning(engine::Format("Score {0} not submitted to {1}: {2}", score, board,
                                                        result.error));
                }
            });
    });
}

void CloudServicesManager::ShowScore(const std::string& board,
                                     std::function<void(const LeaderboardScore&)> saveFunc,
                                     std::optional<LeaderboardScore> localScore,
                                     std::function<void(const std::optional<LeaderboardScore>&)> callback) {
    // localScore is fixed at the time of the call; a score stored while waiting for the sign-in
    // does not change the fallback.
    ExecuteWhenLoggedIn([board, saveFunc = std::move(saveFunc), localScore = std::move(localScore),
                         callback = std::move(callback)] {
        engine::GameServices::Current().LoadScores(board, [saveFunc, localScore,
                                                           callback](const engine::BoardQuery& query) {
            // A rank of 0 or below counts as having no entry, so the caller gets localScore and
            // nothing is saved.
            if (!query.succeeded || !query.localPlayer || query.localPlayer->rank <= 0) {
                if (callback) callback(localScore);
                return;
            }
            const engine::BoardEntry& found = *query.localPlayer;
            const LeaderboardScore entry{.value = found.value,
                                         .rank = found.rank,
                                         .formattedValue = found.formattedValue,
                                         .leaderboardID = found.boardId,
                                         .date = found.date,
                                         .userID = found.playerId};
            // Saved before the callback, so that a callback looking at the store finds the new
            // entry.
            if (saveFunc) saveFunc(entry);
            if (callback) callback(entry);
        });
    });
}

void CloudServicesManager::ShowLeaderboard(const std::string& board) {
    ExecuteWhenLoggedIn([board] { engine::GameServices::Current().ShowBoard(board); });
}

// Asks the service directly, without waiting for a sign-in as the calls above do.
std::string CloudServicesManager::GetPlayerString() {
    const engine::GameServices& services = engine::GameServices::Current();
    return engine::Format("{0} ({1})", services.PlayerDisplayName(), services.PlayerId());
}

}  // namespace emberlore
