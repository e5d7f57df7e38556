#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/fwd.h"
#include "frame/preference_record.h"
#include "frame/widgets/hit_streak.h"

namespace emberlore {

// The hero's hits in a row, kept across fights and restarts under "playerScore": the running streak, the last
// finished one, the best (the high score) and the score steps reached but not yet claimed as fame chests. Each
// step the high score reaches is a point of charisma. Every change is stored at once.
class PlayerScore final : public PreferenceRecord,
                          public HitStreak,
                          public HitStreakRecord,
                          public std::enable_shared_from_this<PlayerScore> {
public:
    static constexpr int maxScore = 9999;  // the high score's cap, and where cheating begins
    // A streak that ran past the cap by less than this still counts as the cap; further, it counts nothing.
    static constexpr int maxScoreTreshold = 25;
    static constexpr int secondChanceMinValue = HitStreak::kSecondChanceMinValue;
    static constexpr std::array<int, 20> kSteps{15,   30,   50,   75,   125,  175,  225,  300,  400,  500,
                                                750,  1000, 1500, 2000, 2500, 3000, 4000, 5000, 7500, 9999};

    // Loaded on first use, a new record when nothing readable is stored, and kept until Clear.
    static PlayerScore& Instance();
    static void Clear();

    std::string_view Key() const override { return "playerScore"; }

    int Score() const override { return score_; }
    int LastScore() const override { return lastScore_; }
    int HighScore() const override { return highScore_; }
    bool UsedSecondChance() const override { return usedSecondChance_; }
    void SetScore(int value);
    void SetLastScore(int value);
    void SetHighScore(int value);
    void SetUsedSecondChance(bool used) override;

    int AddScore(int points) override;
    void DecreaseScore(int points) override;
    void FinishScore() override;

    int GetUnlockIndex() const override;
    int GetCharismaBoost() const override { return GetUnlockIndex() + 1; }
    int GetNextUnlockScore() const override;
    int GetSmallestUnlockScore() const override;
    void RemoveMinUnlockScore() override;
    void AddUnlockScore(int score);
    std::vector<int> TakeRecentlyUnlocked() override;
    std::shared_ptr<HitStreak> RunningStreak() override { return shared_from_this(); }

    const std::vector<int>& UnlockedScores() const { return unlockedScores_; }
    // Unlocked since the fight last announced them; not stored, and the same for every record.
    static std::vector<int>& recentlyUnlocked();

    void JsonMembers(engine::json::Members& members);

private:
    void Save() const;

    std::vector<int> unlockedScores_;
    int score_ = 0;
    int lastScore_ = 0;
    int highScore_ = 0;
    bool usedSecondChance_ = false;
};

}  // namespace emberlore
