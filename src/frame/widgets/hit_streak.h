#pragma once

#include <functional>
#include <memory>
#include <vector>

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
    // A stock that is always empty.
    static std::shared_ptr<SecondHitChances> None();

    virtual ~SecondHitChances() = default;
    virtual int Value() const = 0;
    virtual void UseSecondHitChance() = 0;
};

// What the hero, the fight and the merchants read of the stored record of streaks, which the app installs.
class HitStreakRecord {
public:
    using Source = std::function<HitStreakRecord&()>;

    // Throws std::logic_error when no record is installed.
    static HitStreakRecord& Current();
    // Asked on every use, so that a record dropped and read again is the one in use. Empty uninstalls.
    static void Install(Source source);

    virtual ~HitStreakRecord() = default;
    // One point of charisma for each step of the high score.
    virtual int GetCharismaBoost() const = 0;
    virtual int HighScore() const = 0;
    // -1 below the first step.
    virtual int GetUnlockIndex() const = 0;
    // 0 when no step is left.
    virtual int GetNextUnlockScore() const = 0;
    // -1 when no step waits to be claimed.
    virtual int GetSmallestUnlockScore() const = 0;
    // Claims the smallest waiting step; nothing happens when none waits.
    virtual void RemoveMinUnlockScore() = 0;
    // The steps unlocked since the last call.
    virtual std::vector<int> TakeRecentlyUnlocked() = 0;
    // What the fight's counter adds to and takes from.
    virtual std::shared_ptr<HitStreak> RunningStreak() = 0;
};

}  // namespace emberlore
