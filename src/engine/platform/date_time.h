#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Culture;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// A date and time of day in the years 1 to 9999, without a time zone: 100 ns ticks since 1 January of the
// year
// 1. Whatever would lie outside stops at the ends. Add and subtract std::chrono durations.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;
    explicit DateTime(int64_t ticks);
    // Throws std::invalid_argument for a date or time that does not exist.
    static DateTime From(const Fields& fields);

    // Reads ISO 8601 (a zone is ignored) and the general form of any culture, with or without the time. The
    // culture settles what "3/4/2024" means.
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture);

    int64_t ticks() const { return ticks_.count(); }
    Fields fields() const;
    // The start of this day.
    DateTime Date() const;

    // Replaces yyyy, MM, M, dd, d, HH, h, mm, ss, fffffff and tt (AM or PM); the rest stays.
    std::string Format(std::string_view pattern) const;
    // The culture's general date-and-time form.
    std::string ToString(const Culture& culture) const;
    // "2024-03-09T14:05:00.0000000Z", for a time in UTC.
    std::string ToRoundTripUtc() const { return Format("yyyy-MM-ddTHH:mm:ss.fffffffZ"); }

    DateTime operator+(Ticks span) const;
    DateTime operator-(Ticks span) const { return *this + -span; }
    Ticks operator-(DateTime other) const { return ticks_ - other.ticks_; }
    auto operator<=>(const DateTime&) const = default;

private:
    Ticks ticks_{};
};

}  // namespace engine
