/*
 * Converts between ticks, calendar fields and text. Parsing takes runs of digits off the front of
 * a shrinking view, first the date and then the time, and leaves the range checks to TryFrom,
 * which From shares. Formatting goes the other way, from ticks through fields() to a pattern. The
 * tick constructor clamps to the supported range, and the arithmetic goes through it.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last tick of 31 December 9999: the start of year 10000 less one tick.
constexpr Ticks kLastTick = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay - Ticks(1);
constexpr size_t kYearDigits = 4;
constexpr size_t kFractionDigits = 7;
constexpr int kNoon = 12;
constexpr std::string_view kDigits = "0123456789";

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

std::optional<DateTime> TryFrom(const DateTime::Fields& f) {
    if (!IsWithin(f.year, 1, kLastYear) || !IsWithin(f.month, 1, 12) || !IsWithin(f.day, 1, 31) ||
        !IsWithin(f.hour, 0, 23) || !IsWithin(f.minute, 0, 59) || !IsWithin(f.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
    // The checks above let any day up to 31 through; this one refuses 30 February, or 29 February
    // outside a leap year.
    if (!date.ok()) return std::nullopt;
    return DateTime() + (chrono::sys_days(date) - kFirstDay) + chrono::hours(f.hour) +
           chrono::minutes(f.minute) + chrono::seconds(f.second);
}

bool PutsMonthFirst(const Culture& culture) {
    // English without a region counts as American, while "en" with "GB" puts the day first.
    return culture.language == "en" && (culture.region == "US" || culture.region.empty());
}

std::string_view GeneralPattern(const Culture& culture) {
    constexpr std::array<std::string_view, 5> kDottedDates = {"de", "pl", "ru", "tr", "uk"};
    if (PutsMonthFirst(culture)) return "M/d/yyyy h:mm:ss tt";
    const bool dotted = std::ranges::find(kDottedDates, culture.language) != kDottedDates.end();
    return dotted ? "dd.MM.yyyy HH:mm:ss" : "dd/MM/yyyy HH:mm:ss";
}

// Takes the next run of digits off the text, with what stands before it; empty when there is none.
std::string_view TakeDigits(std::string_view& text) {
    // Without a digit find_first_of gives npos, and min then removes the whole text rather than
    // running past its end.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return digits;
}

int NumberOrInvalid(std::string_view digits) {
    // -1 lies outside every field's range, so an empty or unreadable number makes TryFrom refuse
    // the result.
    return ParseNumber<int>(digits).value_or(-1);
}

DateTime::Fields TakeDate(std::string_view& text, bool preferMonthFirst) {
    const std::string_view first = TakeDigits(text);
    const bool slashed = text.starts_with('/');
    const int second = NumberOrInvalid(TakeDigits(text));
    const std::string_view third = TakeDigits(text);
    // Four leading digits mean year, month, day, as in "2024-03-09". Otherwise the year comes last
    // and must have four digits, or it becomes -1 and the date is refused.
    if (first.size() == kYearDigits) return {NumberOrInvalid(first), second, NumberOrInvalid(third)};

    DateTime::Fields date{third.size() == kYearDigits ? NumberOrInvalid(third) : -1, second,
                          NumberOrInvalid(first)};
    // The fields start as day first. With month first preferred, "3/4/2024" is swapped to 4 March.
    // "25/12/2024" is swapped to month 25, which cannot be, and the next step swaps it back to 25
    // December.
    if (slashed && preferMonthFirst) std::swap(date.month, date.day);
    // Written before the device's culture was changed.
    if (slashed && date.month > 12) std::swap(date.month, date.day);
    return date;
}

// Returns the fraction of a second.
Ticks TakeTime(std::string_view& text, DateTime::Fields& fields) {
    for (int* field : {&fields.hour, &fields.minute, &fields.second}) {
        const std::string_view digits = TakeDigits(text);
        // A missing part keeps its default of 0, so a date alone means midnight.
        if (!digits.empty()) *field = NumberOrInvalid(digits);
        // Stops at whatever does not continue the time, so the "+02:00" in "14:05:00+02:00" is
        // never read.
        if (!text.starts_with(':') && !text.starts_with('.')) return {};
    }
    std::string fraction(TakeDigits(text));
    // Padding on the right makes the digits count ticks: "5" becomes "5000000", half a second.
    // Digits after the seventh are cut off.
    fraction.resize(kFractionDigits, '0');
    return Ticks(NumberOrInvalid(fraction));
}

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks_(std::clamp(Ticks(ticks), Ticks(0), kLastTick)) {}

DateTime DateTime::From(const Fields& fields) {
    if (const auto time = TryFrom(fields)) return *time;
    throw std::invalid_argument("No such date or time");
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    const bool afternoon = text.ends_with("PM") || text.ends_with("pm");
    const bool twelveHours = afternoon || text.ends_with("AM") || text.ends_with("am");
    // The date must be taken first, since TakeTime goes on where this leaves the view. An AM or PM
    // ending also settles month-first order, whatever the culture.
    Fields fields = TakeDate(text, twelveHours || PutsMonthFirst(culture));
    const Ticks fraction = TakeTime(text, fields);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour outside 1 to 12 is left as it
    // is.
    if (twelveHours && IsWithin(fields.hour, 1, kNoon))
        fields.hour = fields.hour % kNoon + (afternoon ? kNoon : 0);
    const auto time = TryFrom(fields);
    if (!time) return std::nullopt;
    return *time + fraction;
}

DateTime::Fields DateTime::fields() const {
    const chrono::year_month_day date(kFirstDay + chrono::floor<chrono::days>(ticks_));
    const chrono::hh_mm_ss time(*this - Date());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime DateTime::Date() const {
    return DateTime() + chrono::floor<chrono::days>(ticks_);
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields f = fields();
    // The first match wins, so a longer name must stand before its own beginning: with "M" ahead
    // of "MM", "MM" would be written as two single months.
    const std::pair<std::string_view, int64_t> numbers[] = {
        {"yyyy", f.year},
        {"MM", f.month},
        {"M", f.month},
        {"dd", f.day},
        {"d", f.day},
        {"HH", f.hour},
        {"h", (f.hour + kNoon - 1) % kNoon + 1},
        {"mm", f.minute},
        {"ss", f.second},
        {"fffffff", (ticks_ % chrono::seconds(1)).count()}};
    std::string text;
    while (!pattern.empty()) {
        const auto* number = std::ranges::find_if(
            numbers, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        size_t used = 1;
        if (number != std::end(numbers)) {
            used = number->first.size();
            // The name's length is the least width, filled with zeros: March is "03" for "MM" and
            // "3" for "M", while December is "12" for both.
            text += fmt::format("{:0{}}", number->second, used);
        } else if (pattern.starts_with("tt")) {
            used = 2;
            text += f.hour < kNoon ? "AM" : "PM";
        } else {
            // Other characters are copied one at a time, a lone "H" or "s" among them.
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

std::string DateTime::ToString(const Culture& culture) const {
    return Format(GeneralPattern(culture));
}

DateTime DateTime::operator+(Ticks span) const {
    // Clamping the span first keeps the sum within 64 bits: both sides are at most about 3.2e18,
    // and the type holds 9.2e18. The constructor then clamps the result.
    return DateTime((ticks_ + std::clamp(span, -kLastTick, kLastTick)).count());
}

}  // namespace engine
