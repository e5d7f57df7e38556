#pragma once

namespace emberlore {

// The record of the hero's hits in a row, as the counter needs it.
class HitStreak {
public:
    static constexpr int kSecondChanceMinValue = 100;  // a shorter streak is not worth a second chance

    virtual ~HitStreak() = default;
    virtual int Score() const = 0;
    virtual int LastScore() const = 0;
    // Gives the streak after the call: 0 when the record has ended it.
    virtual int AddScore(int points) = 0;
    virtual void DecreaseScore(int points) = 0;
    // The running streak becomes the last score, and the next one may use a second chance again.
    virtual void FinishScore() = 0;
    virtual bool UsedSecondChance() const = 0;
    virtual void SetUsedSecondChance(bool used) = 0;
};

// The hero's stock of second chances, each of which saves a streak once.
class SecondHitChances {
public:
    virtual ~SecondHitChances() = default;
    virtual int Value() const = 0;
    virtual void UseSecondHitChance() = 0;
};

}  // namespace emberlore
