/*
 * Reads the system's time as DateTime values and holds the clock that Clock::Current hands out, a
 * SystemClock until Install replaces it.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/core/service.h"

namespace engine {
namespace {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::From({.year = 1970}) + std::chrono::floor<Ticks>(sinceEpoch);
    }

    DateTime LocalNow() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is seconds east of UTC with summer time included: 3600 turns 12:00 into 13:00.
        return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
    }
};

struct InstalledClock {
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
};

}  // namespace

const Clock& Clock::Current() {
    // The reference does not keep the clock alive, so do not hold it across an Install.
    return *Service<InstalledClock>().clock;
}

void Clock::Install(std::shared_ptr<const Clock> clock) {
    Service<InstalledClock>().clock = std::move(clock);
}

}  // namespace engine
