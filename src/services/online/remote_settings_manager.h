#pragma once

#include <optional>

namespace emberlore {

// Values that may change without an app update.
struct RemoteSettings {
    int BoostDurationInMinutes = 180;
    int IosMinRatingLevel = 8;
    int AndroidMinRatingLevel = 8;
    std::optional<bool> ConsentRequired;

    // The hero level from which the narrator asks for a store rating; the desktop counts as the other
    // platform, not Android.
    int MinRatingLevel() const { return IosMinRatingLevel; }
};

// Settings fetched from the remote-configuration service. No service is connected yet, so the record keeps its
// defaults.
class RemoteSettingsManager {
public:
    // Starts the fetch without waiting for it.
    static void Setup();
    static RemoteSettings& remoteSettings();
};

}  // namespace emberlore
