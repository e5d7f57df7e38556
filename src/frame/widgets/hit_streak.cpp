/*
 * Supplies the empty stock of second chances and keeps the installed source of the streak record
 * in a service.
 */
#include "frame/widgets/hit_streak.h"

#include <stdexcept>

#include "engine/core/service.h"

namespace emberlore {

namespace {

class NoChances final : public SecondHitChances {
public:
    int Value() const override { return 0; }
    void UseSecondHitChance() override {}
};

struct Installed {
    HitStreakRecord::Source source;
};

}  // namespace

std::shared_ptr<SecondHitChances> SecondHitChances::None() {
    return std::make_shared<NoChances>();
}

HitStreakRecord& HitStreakRecord::Current() {
    const Source& source = engine::Service<Installed>().source;
    // Calling an empty std::function would throw std::bad_function_call, which says nothing of the
    // cause.
    if (!source) throw std::logic_error("No record of hit streaks is installed");
    return source();
}

void HitStreakRecord::Install(Source source) {
    engine::Service<Installed>().source = std::move(source);
}

}  // namespace emberlore
