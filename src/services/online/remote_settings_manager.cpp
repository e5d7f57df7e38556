/*
 * Keeps the remotely changeable settings in one shared state and in the preferences. Setup starts
 * a routine on the consent manager, which loads the stored copy, starts the online services, signs
 * in if needed and begins a fetch without waiting for its end. OnFetchCompleted later takes over
 * the values, stores them and marks the fetch as finished; after a failure the stored values stay
 * in use. The connection in the state shows that a fetch is running and keeps a second routine
 * from starting another.
 */
#include "services/online/remote_settings_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "engine/platform/online_services.h"
#include "services/online/analytics_manager.h"
#include "services/online/consent_manager.h"
#include "services/service_settings.h"

namespace emberlore {

namespace {

struct RemoteSettingsState {
    RemoteSettings settings;
    bool loaded = false;
    bool fetchFinished = false;
    // Empty until environmentId() is first asked, which copies it from the service settings; later
    // changes there do not reach it.
    std::optional<std::string> environmentId;
    // Held while a fetch runs: a second set-up then neither subscribes again nor applies twice.
    engine::Connection fetchCompletion;
};

RemoteSettingsState& State() {
    return engine::Service<RemoteSettingsState>();
}

int Clamped(long long value, int lowest, int highest) {
    // Clamping comes before the narrowing to int: 5,000,000,000 minutes becomes 10,080 instead of
    // some wrapped number.
    return static_cast<int>(std::clamp<long long>(value, lowest, highest));
}

void LoadStoredCopy() {
    RemoteSettingsState& state = State();
    if (auto stored = PreferenceRecord::Load(RemoteSettings())) {
        state.settings = std::move(*stored);
    } else {
        state.settings = RemoteSettings();
        PreferenceRecord::Save(state.settings);
    }
    state.loaded = true;
}

void ApplyRemoteValues(const engine::RemoteConfig& config) {
    RemoteSettings& settings = State().settings;
    // The present value is the default, so a key missing from the document leaves the setting
    // alone. A fetched 20,000 is stored as 10,080, a 0 as 1.
    settings.BoostDurationInMinutes =
        Clamped(config.GetInt("boostDurationInMinutes", settings.BoostDurationInMinutes),
                RemoteSettings::kMinBoostMinutes, RemoteSettings::kMaxBoostMinutes);
    settings.IosMinRatingLevel = Clamped(config.GetInt("iosMinRatingLevel", settings.IosMinRatingLevel),
                                         RemoteSettings::kMinRatingLevel, RemoteSettings::kMaxRatingLevel);
    settings.AndroidMinRatingLevel =
        Clamped(config.GetInt("androidMinRatingLevel", settings.AndroidMinRatingLevel),
                RemoteSettings::kMinRatingLevel, RemoteSettings::kMaxRatingLevel);
    // Unlike the numbers, a missing key does not keep the stored answer: a stored false turns into
    // true.
    settings.ConsentRequired = config.GetBool("consentRequired", true);
}

void OnFetchCompleted(bool success) {
    RemoteSettingsState& state = State();
    // Dropping the connection lets the next set-up fetch again.
    state.fetchCompletion.Disconnect();
    if (success) {
        ApplyRemoteValues(*engine::PlatformServices::Current().remoteConfig);
        PreferenceRecord::Save(state.settings);
    }
    // Set last, so that whoever sees the flag finds the new values in place.
    state.fetchFinished = true;
}

void FetchFailed(const std::exception& error) {
    engine::Log::Warning(std::string("Remote Config could not be fetched: ") + error.what());
    State().fetchCompletion.Disconnect();
    State().fetchFinished = true;
}

}  // namespace

// Clamped again on reading, since the stored copy and the reference from remoteSettings() can hold
// a number that did not pass through Clamped.
int RemoteSettings::MinRatingLevel() const {
    const int level = engine::Device::Current().isAndroid ? AndroidMinRatingLevel : IosMinRatingLevel;
    return std::clamp(level, kMinRatingLevel, kMaxRatingLevel);
}

int RemoteSettings::BoostDuration() const {
    return std::clamp(BoostDurationInMinutes, kMinBoostMinutes, kMaxBoostMinutes);
}

void RemoteSettings::JsonMembers(engine::json::Members& members) {
    members("BoostDurationInMinutes", BoostDurationInMinutes);
    members("IosMinRatingLevel", IosMinRatingLevel);
    members("AndroidMinRatingLevel", AndroidMinRatingLevel);
    members("ConsentRequired", ConsentRequired);
}

void RemoteSettingsManager::Setup() {
    if (ConsentManager* host = ConsentManager::Instance()) {
        host->StartRoutine(SetupRoutine());
        return;
    }
    // A frame built without the start scene has no host; what is stored still applies.
    if (!State().loaded) LoadStoredCopy();
}

engine::Routine RemoteSettingsManager::SetupRoutine() {
    // Comes before the first wait, so that the stored values serve while the services start.
    // Changes in memory that were not saved are replaced.
    LoadStoredCopy();
    engine::PlatformServices& services = engine::PlatformServices::Current();
    try {
        co_await GamingServices::Init();
        if (!services.online->IsSignedIn()) co_await services.online->SignInAnonymously();
        // Checked after the waits, because another set-up may have subscribed meanwhile. No wait
        // lies between this check and Connect, so two routines cannot both get past it.
        if (State().fetchCompletion.Connected()) co_return;
        services.remoteConfig->SetEnvironmentId(environmentId());
        // Subscribed before Fetch, so that its completion cannot be missed.
        State().fetchCompletion = services.remoteConfig->fetchCompleted.Connect(OnFetchCompleted);
        services.remoteConfig->Fetch();
    } catch (const std::exception& error) {
        FetchFailed(error);
    }
}

RemoteSettings& RemoteSettingsManager::remoteSettings() {
    return State().settings;
}

bool& RemoteSettingsManager::FetchFinished() {
    return State().fetchFinished;
}

std::string& RemoteSettingsManager::environmentId() {
    auto& id = State().environmentId;
    if (!id) id = ServiceSettings::Current().environmentId;
    return *id;
}

engine::Routine GamingServices::Init() {
    try {
        co_await engine::PlatformServices::Current().online->Initialize(std::string(environment));
    } catch (const std::exception& error) {
        // Caught here, a failed start does not reach SetupRoutine, which goes on to the sign-in;
        // only the analytics are not told.
        engine::Log::Warning(std::string("The online services could not start: ") + error.what());
        co_return;
    }
    AnalyticsManager::OnServicesInitialized();
}

}  // namespace emberlore
