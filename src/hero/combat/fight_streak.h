#pragma once

#include "frame/widgets/hit_streak.h"

namespace emberlore {

// The hit streak of one fight, until the stored record of streaks is built: it counts within the fight and
// stores nothing.
class FightStreak final : public HitStreak {
public:
    int Score() const override { return score_; }
    int LastScore() const override { return lastScore_; }
    int AddScore(int points) override { return score_ += points; }
    void DecreaseScore(int points) override { score_ = score_ > points ? score_ - points : 0; }
    void FinishScore() override {
        lastScore_ = score_;
        score_ = 0;
        usedSecondChance_ = false;
    }
    bool UsedSecondChance() const override { return usedSecondChance_; }
    void SetUsedSecondChance(bool used) override { usedSecondChance_ = used; }

private:
    int score_ = 0;
    int lastScore_ = 0;
    bool usedSecondChance_ = false;
};

}  // namespace emberlore
