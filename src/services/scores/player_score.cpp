/*
 * Runs the hit streak from its first point to its end. AddScore raises the streak and the high
 * score, notes a newly reached step and closes the streak at the cap; FinishScore keeps the result
 * as the last score, hands it to the leaderboard and starts again from 0. The setters store the
 * whole record on every call.
 */
#include "services/scores/player_score.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/service.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "services/online/taiga_api.h"
#include "services/scores/leaderboard_controller.h"

namespace emberlore {

namespace {

struct Cache {
    std::shared_ptr<PlayerScore> record;
    std::vector<int> recentlyUnlocked;
};

// A stored streak may be anything; the sum must neither wrap nor go below 0.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PlayerScore& PlayerScore::Instance() {
    Cache& cache = engine::Service<Cache>();
    // Must be owned by a shared_ptr, because RunningStreak calls shared_from_this.
    if (!cache.record) cache.record = std::make_shared<PlayerScore>(LoadOrNew(PlayerScore()));
    return *cache.record;
}

// The list of recent unlocks lies beside the record and survives this.
void PlayerScore::Clear() {
    engine::Service<Cache>().record.reset();
}

std::vector<int>& PlayerScore::recentlyUnlocked() {
    return engine::Service<Cache>().recentlyUnlocked;
}

void PlayerScore::JsonMembers(engine::json::Members& members) {
    members("UnlockedScores", unlockedScores_);
    members("Score", score_);
    members("LastScore", lastScore_);
    members("HighScore", highScore_);
    members("UsedSecondChance", usedSecondChance_);
}

void PlayerScore::Save() const {
    PreferenceRecord::Save(*this);
}

void PlayerScore::SetScore(int value) {
    score_ = value;
    Save();
}

void PlayerScore::SetLastScore(int value) {
    lastScore_ = value;
    Save();
}

void PlayerScore::SetHighScore(int value) {
    highScore_ = value;
    Save();
}

void PlayerScore::SetUsedSecondChance(bool used) {
    usedSecondChance_ = used;
    Save();
}

int PlayerScore::AddScore(int points) {
    SetScore(Clamped(int64_t{score_} + points));
    if (score_ > highScore_) {
        // Read before the high score changes, since the next step is derived from it: with a high
        // score of 14 and a streak of 15, the step is 15; afterwards it would be 30.
        const int next = GetNextUnlockScore();
        if (next != 0 && score_ >= next) AddUnlockScore(next);
        SetHighScore(std::min(score_, maxScore));
    }
    if (score_ < maxScore) return score_;

    // Reported first, while score_ still holds the value that was reached.
    TaigaAPI::ReportCheating(engine::Format("Current Streak: {0}, High Score: {1}", score_, highScore_));
    // Up to 10023 the streak counts as 9999; from 10024 it counts as 0, and FinishScore then
    // submits nothing. Either way AddScore returns 0, as FinishScore resets the streak.
    SetScore(score_ <= maxScore + maxScoreTreshold - 1 ? maxScore : 0);
    FinishScore();
    return score_;
}

void PlayerScore::DecreaseScore(int points) {
    SetScore(Clamped(int64_t{score_} - points));
}

// The reset comes last because the last score and the submission both read score_.
void PlayerScore::FinishScore() {
    SetUsedSecondChance(false);
    SetLastScore(score_);
    if (score_ > 0) LeaderboardController::AddHitStreak(score_);
    SetScore(0);
}

// A high score of 50 gives 2: the first greater step is 75 at index 3. Below 15 the result is -1,
// which makes the charisma boost 0.
int PlayerScore::GetUnlockIndex() const {
    const auto reached = std::upper_bound(kSteps.begin(), kSteps.end(), highScore_);
    return static_cast<int>(reached - kSteps.begin()) - 1;
}

// Returns 0 once the high score has reached the last step, so callers must test for it.
int PlayerScore::GetNextUnlockScore() const {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), highScore_);
    return next == kSteps.end() ? 0 : *next;
}

int PlayerScore::GetSmallestUnlockScore() const {
    if (unlockedScores_.empty()) return -1;
    return *std::min_element(unlockedScores_.begin(), unlockedScores_.end());
}

void PlayerScore::RemoveMinUnlockScore() {
    if (unlockedScores_.empty()) return;
    unlockedScores_.erase(std::min_element(unlockedScores_.begin(), unlockedScores_.end()));
    Save();
}

void PlayerScore::AddUnlockScore(int score) {
    unlockedScores_.push_back(score);
    recentlyUnlocked().push_back(score);
    Save();
}

// Empties the list as it hands it over, so an unlock is announced once.
std::vector<int> PlayerScore::TakeRecentlyUnlocked() {
    return std::exchange(recentlyUnlocked(), {});
}

}  // namespace emberlore
