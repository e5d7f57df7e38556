/*
 * Parses, orders and prints versions of up to three numbers. TryParse checks the whole string
 * first and then uses the more lenient constructor, while IsBetween rests on Compare.
 */
#include "frame/app_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text/strings.h"

namespace emberlore {

const std::string_view kGameVersion = EMBERLORE_VERSION;

namespace {

bool IsVersionPart(std::string_view part) {
    // The digit test refuses signs, and the parse refuses what it cannot turn into an int.
    return std::ranges::all_of(part, engine::IsDigit) && engine::ParseNumber<int>(part);
}

}  // namespace

AppVersion::AppVersion(std::string_view versionString) {
    const auto parts = engine::Split(versionString, '.');
    int* const numbers[] = {&Major, &Minor, &Patch};
    // Parts that are not given stay 0, so "2" becomes 2.0.0; a fourth part is not looked at.
    for (size_t i = 0; i < std::min(parts.size(), std::size(numbers)); ++i) {
        if (!IsVersionPart(parts[i]))
            throw std::invalid_argument(fmt::format("Not a version: '{}'", versionString));
        *numbers[i] = *engine::ParseNumber<int>(parts[i]);
    }
}

std::optional<AppVersion> AppVersion::TryParse(std::string_view versionString) {
    const auto parts = engine::Split(versionString, '.');
    if (parts.size() < 2 || parts.size() > 3 || !std::ranges::all_of(parts, IsVersionPart))
        return std::nullopt;
    // Cannot throw for a bad part, as each one has passed the same test above.
    return AppVersion(versionString);
}

int AppVersion::Compare(const AppVersion& other) const {
    if (Major != other.Major) return Major - other.Major;
    if (Minor != other.Minor) return Minor - other.Minor;
    return Patch - other.Patch;
}

bool AppVersion::IsBetween(const AppVersion& oldVersion, const AppVersion& newVersion) const {
    // From 1.2.0 to 1.4.0, both 1.3.0 and 1.4.0 count, but 1.2.0 does not.
    return Compare(oldVersion) > 0 && Compare(newVersion) <= 0;
}

std::string AppVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}

}  // namespace emberlore
