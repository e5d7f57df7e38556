#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emberlore {

// The version of the running game, set in CMakeLists.txt on app_version.cpp alone, so that a new version
// rebuilds one file.
extern const std::string_view kGameVersion;

class AppVersion {
public:
    // Takes the first three parts; throws std::invalid_argument when one is not a number.
    explicit AppVersion(std::string_view versionString);
    // Accepts exactly "1.3" or "1.3.20".
    static std::optional<AppVersion> TryParse(std::string_view versionString);

    // Negative when this is the older version, positive when it is the newer.
    int Compare(const AppVersion& other) const;
    // oldVersion < this <= newVersion
    bool IsBetween(const AppVersion& oldVersion, const AppVersion& newVersion) const;
    std::string ToString() const;

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};

}  // namespace emberlore
