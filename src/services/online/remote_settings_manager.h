#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "frame/preference_record.h"

namespace emberlore {

// Values that may change without an app update, stored under "remoteSettings" as the last fetch left them.
struct RemoteSettings final : PreferenceRecord {
    static constexpr int kMinBoostMinutes = 1;
    static constexpr int kMaxBoostMinutes = 7 * 24 * 60;
    static constexpr int kMinRatingLevel = 1;
    static constexpr int kMaxRatingLevel = 1000;

    int BoostDurationInMinutes = 180;
    int IosMinRatingLevel = 8;
    int AndroidMinRatingLevel = 8;
    std::optional<bool> ConsentRequired;  // none while unknown

    std::string_view Key() const override { return "remoteSettings"; }
    // The player level from which the store review may be asked for on this platform, within 1..1000.
    int MinRatingLevel() const;
    // The boost length in minutes, within 1..10080 whatever was fetched or stored.
    int BoostDuration() const;

    void JsonMembers(engine::json::Members& members);
};

// Keeps the remote settings: starts from the stored copy, starts the online services, fetches the remote
// values in the background and stores them for the next start.
class RemoteSettingsManager {
public:
    // Each time the level scene wakes, on the consent manager's object; nothing waits for it but the consent
    // check's short wait.
    static void Setup();
    static engine::Routine SetupRoutine();

    static RemoteSettings& remoteSettings();
    // Set once the first fetch has ended, successfully or not; stays set.
    static bool& FetchFinished();
    static std::string& environmentId();
};

// The platform's online services.
class GamingServices {
public:
    static constexpr std::string_view environment = "production";
    // Starts them, then tells the analytics; a failure is logged and ends the routine normally.
    static engine::Routine Init();
};

}  // namespace emberlore
