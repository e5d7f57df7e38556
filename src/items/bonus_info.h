#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "items/boni.h"

namespace emberlore {

// A view of one kind of bonus: how many tiers the hero owns and what the next one costs and needs. It holds
// copies of the numbers; buying writes the record through BuyCallback.
class BonusInfo {
public:
    virtual ~BonusInfo() = default;

    // At the maximum nothing happens.
    virtual void BuyNext();
    virtual int GetTotalBonus() const;
    virtual int GetNextTierBonus() const;
    // 0 when the next tier needs no level.
    virtual int NextMinLevel() const = 0;
    virtual int NextPrice() const = 0;

    int GetMaxBonus() const { return MaxValue * BonusPerValue; }
    bool IsMaxed() const { return MaxValue != -1 && Value >= MaxValue; }
    bool HasMinLevel() const;

    int Value = 0;
    int MaxValue = -1;  // -1: no maximum
    int BonusPerValue = 1;
    std::function<void(int newValue)> BuyCallback = [](int) {};

protected:
    BonusInfo(int value, int maxValue, int bonusPerValue)
        : Value(value), MaxValue(maxValue), BonusPerValue(bonusPerValue) {}
};

class ArmorBonusInfo : public BonusInfo {
public:
    explicit ArmorBonusInfo(bool owned) : BonusInfo(owned ? 1 : 0, 1, 3) {}
    int NextMinLevel() const override { return 15; }
    int NextPrice() const override;
};

class ArmorGoldBonusInfo : public BonusInfo {
public:
    explicit ArmorGoldBonusInfo(bool owned) : BonusInfo(owned ? 1 : 0, 1, 5) {}
    int NextMinLevel() const override { return 40; }
    int NextPrice() const override;
};

class LuckBonusInfo : public BonusInfo {
public:
    static constexpr int kMaxTiers = 20;
    explicit LuckBonusInfo(int tiers) : BonusInfo(tiers, kMaxTiers, 1) {}
    int NextMinLevel() const override { return 5 * Value + 5; }
    int NextPrice() const override;
};

class CharismaBonusInfo : public BonusInfo {
public:
    static constexpr int kMaxTiers = 10;
    explicit CharismaBonusInfo(int tiers) : BonusInfo(tiers, kMaxTiers, 1) {}
    int NextMinLevel() const override { return 10 * Value + 10; }
    int NextPrice() const override;
};

// Attack that grows with the tiers along the level curve, and with the difficulty, read afresh.
class WeaponTrainingBonusInfo : public BonusInfo {
public:
    explicit WeaponTrainingBonusInfo(int tiers) : BonusInfo(tiers, -1, 1) {}

    int GetTotalBonus() const override;
    int GetNextTierBonus() const override;
    int NextMinLevel() const override { return 0; }
    // Scales with the tiers owned, not with the hero's level.
    int NextPrice() const override;
    virtual int DefinedPrice() const { return 300; }
    virtual float DefinedScaling() const { return 3.0f; }

    int GetBonusWithDifficulty(int tiers) const;
};

// Vitality, on the same curve as weapon training.
class BlessingBonusInfo final : public WeaponTrainingBonusInfo {
public:
    using WeaponTrainingBonusInfo::WeaponTrainingBonusInfo;
    int DefinedPrice() const override { return 200; }
    float DefinedScaling() const override { return 3.0f; }
};

// Boosts and second chances: nothing sells them, but a record that holds some counts them.
class SupportBonusInfo : public BonusInfo {
public:
    static constexpr int expBonusValue = 50;
    static constexpr int luckBonusValue = 50;
    static constexpr int secondHitBonusValue = 5;

    int NextMinLevel() const override { return 0; }
    int NextPrice() const override { return 0; }
    virtual std::string BonusText() const = 0;

    // The boost that runs now, the boosts bought back to back joined into one; the empty boost when none
    // runs.
    static BoostBonus GetActiveBoost(std::vector<BoostBonus> values, engine::DateTime now);

    engine::DateTime ActiveUntil;

protected:
    SupportBonusInfo(int value, engine::DateTime activeUntil)
        : BonusInfo(value, -1, 1), ActiveUntil(activeUntil) {}
    // Whole hours left, rounded up.
    int HoursLeft(engine::DateTime now) const;
};

class ExpBoostInfo final : public SupportBonusInfo {
public:
    explicit ExpBoostInfo(const BoostBonus& active) : SupportBonusInfo(active.value, active.ActiveUntil()) {}
    std::string BonusText() const override;
};

class LuckBoostInfo final : public SupportBonusInfo {
public:
    explicit LuckBoostInfo(const BoostBonus& active) : SupportBonusInfo(active.value, active.ActiveUntil()) {}
    std::string BonusText() const override;
};

class SecondHitChanceInfo final : public SupportBonusInfo {
public:
    explicit SecondHitChanceInfo(int chances) : SupportBonusInfo(chances, {}) {}
    // Five more.
    void BuyNext() override;
    std::string BonusText() const override;
    // Spends one; with none left nothing happens.
    void UseSecondHitChance();

    std::function<void(int newValue)> UseCallback = [](int) {};
};

}  // namespace emberlore
