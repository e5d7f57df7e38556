#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

// A calendar date and time of day in local time.
struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    auto operator<=>(const LocalDateTime&) const = default;
};

// The wall clock, injectable: the game asks it for "now"; tests install a fixed or stepped one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Local time of now (the machine's time zone for the real clock).
    virtual LocalDateTime LocalNow() const = 0;

    // The clock in use; the real one by default.
    static const Clock& Current();
    // Installs a clock (not owned); null goes back to the real one.
    static void Install(const Clock* clock);
};

}  // namespace engine
