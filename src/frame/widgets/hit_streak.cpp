#include "frame/widgets/hit_streak.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

constexpr int kFirstStep = 15;

class NoStreaks final : public HitStreakRecord {
public:
    int GetCharismaBoost() const override { return 0; }
    int HighScore() const override { return 0; }
    int GetUnlockIndex() const override { return -1; }
    int GetNextUnlockScore() const override { return kFirstStep; }
    int GetSmallestUnlockScore() const override { return -1; }
    void RemoveMinUnlockScore() override {}
    std::vector<int> TakeRecentlyUnlocked() override { return {}; }
};

class NoChances final : public SecondHitChances {
public:
    int Value() const override { return 0; }
    void UseSecondHitChance() override {}
};

struct Holder {
    std::shared_ptr<HitStreakRecord> record = std::make_shared<NoStreaks>();
};

}  // namespace

std::shared_ptr<SecondHitChances> SecondHitChances::None() {
    return std::make_shared<NoChances>();
}

HitStreakRecord& HitStreakRecord::Current() {
    return *engine::Service<Holder>().record;
}

void HitStreakRecord::Set(std::shared_ptr<HitStreakRecord> record) {
    engine::Service<Holder>().record = record ? std::move(record) : std::make_shared<NoStreaks>();
}

}  // namespace emberlore
