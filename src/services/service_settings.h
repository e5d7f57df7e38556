#pragma once

#include <string>

namespace emberlore {

// The attribution service's application identifiers, one per platform and a fallback, its log levels and the
// partner name. Empty by default: the attribution service then never starts.
struct AttributionConfiguration {
    std::string androidApplicationId;
    std::string iosApplicationId;
    std::string fallbackApplicationId;
    std::string developmentLogLevel = "verbose";
    std::string releaseLogLevel = "error";
    std::string partnerName;

    bool IsSet() const { return !FallbackOr(androidApplicationId).empty(); }
    // The identifier for the platform the game runs on.
    std::string ApplicationId(bool isAndroid) const {
        return FallbackOr(isAndroid ? androidApplicationId : iosApplicationId);
    }

private:
    const std::string& FallbackOr(const std::string& own) const {
        return own.empty() ? fallbackApplicationId : own;
    }
};

// Where the online services are, as the build was configured (CMake cache settings of src/CMakeLists.txt).
// Each engine starts from the configured values; a test may change them.
struct ServiceSettings {
    std::string privacyPolicyAddress;
    // Remote settings come from here when it is set, else from a file in the data folder.
    std::string remoteSettingsAddress;
    std::string environmentId;
    AttributionConfiguration attribution;
    // Bug and cheat reports go here, a bare host with an optional port; none are sent when it is empty.
    std::string reportHost;

    static ServiceSettings Configured();
    static ServiceSettings& Current();
};

// Development builds read the consent overrides from the command line; release builds never do.
#ifdef EMBERLORE_DEVELOPMENT_BUILD
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

}  // namespace emberlore
