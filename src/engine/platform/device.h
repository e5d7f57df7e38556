#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language and region a device is set to.
struct Culture {
    std::string language = "en";  // ISO 639, lower case
    std::string region = "US";    // ISO 3166, upper case; may be empty

    // From a locale name such as "pt_BR.UTF-8"; the default for "C", "POSIX" and the empty name.
    static Culture FromLocaleName(std::string_view name);
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static Culture FromEnvironment();

    bool operator==(const Culture&) const = default;
};

// What the game knows of the device it runs on. The program fills it in at start-up; tests set what they
// need.
struct Device {
    Culture culture;
    float screenDpi = 96.0f;
    // The store review, the notifications and a few remote values differ on Android; the desktop is not.
    bool isAndroid = false;

    static Device& Current();
};

// The value of an environment variable; empty when it is not set.
std::string EnvironmentVariable(const char* name);

}  // namespace engine
