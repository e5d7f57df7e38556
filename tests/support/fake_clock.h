#pragma once

#include "engine/platform/clock.h"

namespace testing_support {

// Stands at noon on 9 March 2024, one hour east of UTC, until it is moved.
class FakeClock : public engine::Clock {
public:
    engine::DateTime UtcNow() const override { return local_ - std::chrono::hours(1); }
    engine::DateTime LocalNow() const override { return local_; }

    void SetLocal(const engine::DateTime::Fields& time) { local_ = engine::DateTime::From(time); }
    void Advance(engine::Ticks span) { local_ = local_ + span; }

private:
    engine::DateTime local_ = engine::DateTime::From({2024, 3, 9, 12});
};

}  // namespace testing_support
