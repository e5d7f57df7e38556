#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace engine {

using AnalyticsParameter = std::variant<int, float, bool, std::string>;

// A custom analytics event: its name and named parameters, in the order they were set.
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsParameter>> parameters;

    // Replaces a parameter of the same name.
    AnalyticsEvent& Set(std::string key, AnalyticsParameter value);
    const AnalyticsParameter* Find(std::string_view key) const;
};

// Where usage events go. Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual bool IsStarted() const = 0;
    // The analytics part of the platform's consent state; its other parts stay as they are.
    virtual void SetConsentGranted(bool granted) = 0;
    virtual void RecordEvent(const AnalyticsEvent& event) = 0;
    // Asks for everything collected so far to be deleted.
    virtual void RequestDataDeletion() = 0;
};

struct InstallAttribution {
    std::string json = "{}";  // raw, as the service gave it
    bool attributed = false;
};

struct AttributionRegistration {
    std::string applicationId;
    std::string logLevel;
    std::string partnerName;
};

// Where install-attribution events go. Main thread only.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Register(const AttributionRegistration& registration) = 0;
    virtual void Start() = 0;
    virtual void ShutdownWithDataDeletion() = 0;
    virtual void SendRegistrationComplete() = 0;
    virtual void SendLevelComplete(int maxRating, std::string level) = 0;
    virtual Future<InstallAttribution> RetrieveInstallAttribution() = 0;
};

// The platform's online services, which the remote configuration and analytics need started.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;
    // The value is meaningless; a failure is the future's error.
    virtual Future<bool> Initialize(std::string environment) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Future<bool> SignInAnonymously() = 0;
};

// Values fetched from a remote-configuration service.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetEnvironmentId(std::string id) = 0;
    // Without user or app attributes; ends, later and on the main thread, in fetchCompleted.
    virtual void Fetch() = 0;
    // The value of a key of the last successful fetch, or the default for a missing key or one of another
    // kind.
    virtual long long GetInt(std::string_view key, long long defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    Signal<bool> fetchCompleted;  // true on success
};

// The services the game talks to. Until the program installs its own, each is a null form: analytics never
// starts, attribution does nothing, and the online services and remote configuration fail.
struct PlatformServices {
    PlatformServices();

    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<OnlineServices> online;
    std::shared_ptr<RemoteConfig> remoteConfig;

    static PlatformServices& Current();
};

// The launch parameters the app was started with, by name. Filled in by the program.
struct LaunchParameters {
    std::vector<std::pair<std::string, std::string>> values;

    std::optional<std::string> Text(std::string_view name) const;
    // Throws std::invalid_argument for a value that is neither "true" nor "false".
    bool Boolean(std::string_view name, bool defaultValue) const;

    static LaunchParameters& Current();
};

}  // namespace engine
