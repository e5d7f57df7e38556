/*
 * Supplies the null services that PlatformServices starts with, and the lookups for event and
 * launch parameters. The null forms let callers use each service without a null check: commands do
 * nothing, queries give defaults, and the online calls return futures that already hold an error.
 * Both parameter lists are small vectors searched from the front, which keeps their order.
 */
#include "engine/platform/online_services.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/service.h"

namespace engine {

namespace {

struct NullAnalytics final : AnalyticsService {
    bool IsStarted() const override { return false; }
    void SetConsentGranted(bool) override {}
    void RecordEvent(const AnalyticsEvent&) override {}
    void RequestDataDeletion() override {}
};

struct NullAttribution final : AttributionService {
    void Register(const AttributionRegistration&) override {}
    void Start() override {}
    void ShutdownWithDataDeletion() override {}
    void SendRegistrationComplete() override {}
    void SendLevelComplete(int, std::string) override {}
    // Ready at once with "{}" and not attributed, so a routine awaiting it goes on instead of
    // hanging.
    Future<InstallAttribution> RetrieveInstallAttribution() override {
        return MakeReadyFuture(InstallAttribution{});
    }
};

// The error is stored in the future rather than thrown, so a caller meets it where it reads the
// result.
Future<bool> Failed(const char* why) {
    Future<bool> future;
    future.SetError(std::make_exception_ptr(std::runtime_error(why)));
    return future;
}

struct NullOnline final : OnlineServices {
    Future<bool> Initialize(std::string) override { return Failed("no online services on this platform"); }
    bool IsSignedIn() const override { return false; }
    Future<bool> SignInAnonymously() override { return Failed("no online services on this platform"); }
};

struct NullRemoteConfig final : RemoteConfig {
    void SetEnvironmentId(std::string) override {}
    void Fetch() override { fetchCompleted(false); }
    long long GetInt(std::string_view, long long defaultValue) const override { return defaultValue; }
    bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    bool HasKey(std::string_view) const override { return false; }
};

}  // namespace

AnalyticsEvent& AnalyticsEvent::Set(std::string key, AnalyticsParameter value) {
    // A replaced parameter keeps its place: setting a=1, b=2, a=3 leaves a=3, b=2.
    const auto same = std::ranges::find(parameters, key, &std::pair<std::string, AnalyticsParameter>::first);
    if (same != parameters.end())
        same->second = std::move(value);
    else
        parameters.emplace_back(std::move(key), std::move(value));
    return *this;
}

// The pointer leads into the vector, so a later Set that appends may invalidate it. Null means the
// key is absent.
const AnalyticsParameter* AnalyticsEvent::Find(std::string_view key) const {
    for (const auto& [parameter, value] : parameters) {
        if (parameter == key) return &value;
    }
    return nullptr;
}

PlatformServices::PlatformServices()
    : analytics(std::make_shared<NullAnalytics>()),
      attribution(std::make_shared<NullAttribution>()),
      online(std::make_shared<NullOnline>()),
      remoteConfig(std::make_shared<NullRemoteConfig>()) {}

PlatformServices& PlatformServices::Current() {
    return Service<PlatformServices>();
}

// With duplicate names the first entry wins.
std::optional<std::string> LaunchParameters::Text(std::string_view name) const {
    for (const auto& [key, value] : values) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// Only a missing parameter gives the default. The comparison is exact, so "True", "1" and an empty
// text all throw.
bool LaunchParameters::Boolean(std::string_view name, bool defaultValue) const {
    const auto text = Text(name);
    if (!text) return defaultValue;
    if (*text == "true") return true;
    if (*text == "false") return false;
    throw std::invalid_argument(std::string(name) + " takes true or false, not '" + *text + "'");
}

LaunchParameters& LaunchParameters::Current() {
    return Service<LaunchParameters>();
}

}  // namespace engine
