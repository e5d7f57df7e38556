/*
 * Finds out whether data may be collected and switches the attribution and analytics services to
 * match. A start-up first awaits WaitForRegion, then calls CheckConsent, which applies a known
 * decision or opens the prompt. The prompt's buttons lead to PromptAnswer, which stores the
 * answer, and both paths end in Apply. The manager, the test overrides and the signal are held in
 * shared state, so the static methods also work while no manager lives.
 */
#include "services/online/consent_manager.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/online_services.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/preference_keys.h"
#include "frame/ui/canvas_order.h"
#include "frame/ui/kit.h"
#include "services/online/analytics_manager.h"
#include "services/online/remote_settings_manager.h"
#include "services/service_settings.h"

namespace emberlore {

namespace {

constexpr double kRegionWaitSeconds = 5.0;

// The signal is kept here and not in the manager, so listeners can subscribe before one is built
// and stay subscribed after it is gone.
struct ConsentState {
    engine::WeakRef<ConsentManager> instance;
    ConsentTestOverrides overrides;
    engine::Signal<ConsentManager*, bool> consentStatus;
};

ConsentState& State() {
    return engine::Service<ConsentState>();
}

engine::AttributionService& Attribution() {
    return *engine::PlatformServices::Current().attribution;
}

std::string OptionalText(const std::optional<bool>& value) {
    return value ? (*value ? "true" : "false") : "unset";
}

// Reaches whichever manager lives when the answer is tapped.
std::function<void()> Answer(bool allow) {
    return [allow] {
        if (ConsentManager* manager = ConsentManager::Instance()) manager->PromptAnswer(allow);
    };
}

}  // namespace

// A stored answer wins over the region. Without one, a region that needs no consent gives Track
// with no prompt. A region still unknown is treated as needing consent once the wait is over:
// None, unset and true give ShowPrompt.
ConsentAction ConsentDecision::Decide(ConsentAnswer answer, std::optional<bool> consentRequired,
                                      bool regionWaitOver) {
    if (answer == ConsentAnswer::Accepted) return ConsentAction::Track;
    if (answer == ConsentAnswer::Rejected) return ConsentAction::DoNotTrack;
    if (consentRequired) return *consentRequired ? ConsentAction::ShowPrompt : ConsentAction::Track;
    return regionWaitOver ? ConsentAction::ShowPrompt : ConsentAction::WaitForRegion;
}

ConsentTestOverrides& ConsentTestOverrides::Current() {
    return State().overrides;
}

void ConsentTestOverrides::Apply(bool developmentBuild) {
    const engine::LaunchParameters& parameters = engine::LaunchParameters::Current();
    ConsentTestOverrides& overrides = Current();
    if (!developmentBuild) {
        if (parameters.Text("consentRequired") || parameters.Text("resetConsent"))
            engine::Log::Info("Consent test overrides are read only in development builds; ignored");
        return;
    }
    try {
        const std::optional<std::string> required = parameters.Text("consentRequired");
        // Text other than "true" or "false", such as "yes", leaves this empty. As the parameter
        // was given, the empty value then replaces an earlier override.
        std::optional<bool> consentRequired;
        if (required == "true") consentRequired = true;
        if (required == "false") consentRequired = false;
        const bool resetConsent = parameters.Boolean("resetConsent", false);
        // Only what was given on this start: an override of a test stays as it was set.
        if (required) overrides.ConsentRequired = consentRequired;
        // Can only switch the reset on; Awake switches it off after deleting the stored answer.
        overrides.ResetAnswer = overrides.ResetAnswer || resetConsent;
        engine::Log::Info(
            "Consent test overrides: consentRequired=" + OptionalText(overrides.ConsentRequired) +
            ", resetConsent=" + (overrides.ResetAnswer ? "true" : "false"));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Could not read consent test overrides: ") + error.what());
    }
}

ConsentManager& ConsentManager::Build() {
    // A repeated call returns the living manager, so there is never a second canvas from here.
    if (ConsentManager* existing = Instance()) return *existing;
    engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
    engine::GameObject::DontDestroyOnLoad(object);
    const auto canvas = Box(*object).Canvas("ConsentCanvas", canvas_order::kConsent);
    canvas.object().SetActive(false);
    auto* manager = object->AddComponent<ConsentManager>();
    manager->consentCanvas = &canvas.object();
    manager->consentPromptTemplate = ConfirmPanelController::kTemplate;
    return *manager;
}

ConsentManager* ConsentManager::Instance() {
    return State().instance.get();
}

engine::Signal<ConsentManager*, bool>& ConsentManager::consentStatus() {
    return State().consentStatus;
}

void ConsentManager::Awake() {
    State().instance = this;
    ConsentTestOverrides::Apply(kDevelopmentBuild);
    // Done on waking, before CheckConsent can read the old answer through this manager.
    if (ConsentTestOverrides::Current().ResetAnswer) {
        engine::Prefs::DeleteKey(prefs::kHasUserConsent.name);
        ConsentTestOverrides::Current().ResetAnswer = false;
    }
}

void ConsentManager::OnDestroy() {
    // A newer manager may have taken the place already, and its entry must stay.
    if (State().instance == this) State().instance.reset();
}

// The numbers are those PromptAnswer writes; both places have to change together.
ConsentAnswer ConsentManager::StoredAnswer() {
    const int stored = prefs::kHasUserConsent.Get();
    if (stored == 1) return ConsentAnswer::Accepted;
    if (stored == 2) return ConsentAnswer::Rejected;
    return ConsentAnswer::None;
}

std::optional<bool> ConsentManager::ConsentRequired() {
    // Tests whether an override is set, not its value, so an override of false also wins over the
    // remote setting.
    if (const auto& overridden = ConsentTestOverrides::Current().ConsentRequired) return overridden;
    return RemoteSettingsManager::remoteSettings().ConsentRequired;
}

// Only waits and decides nothing; CheckConsent does that afterwards. Unscaled time keeps the limit
// working while the game's time scale is zero: a wait begun at 2.0 ends at the first frame from
// 7.0 on, if nothing ends it sooner.
engine::Routine ConsentManager::WaitForRegion() {
    const double started = engine::Time::unscaledTime();
    while (true) {
        // Fetched again each frame, because the manager can be destroyed while the routine is
        // suspended.
        const ConsentManager* manager = Instance();
        if (!manager || manager->TrackingAllowed || StoredAnswer() != ConsentAnswer::None ||
            ConsentRequired() || RemoteSettingsManager::FetchFinished() ||
            engine::Time::unscaledTime() - started >= kRegionWaitSeconds)
            co_return;
        co_await engine::NextFrame();
    }
}

bool ConsentManager::CheckConsent() {
    ConsentManager* manager = Instance();
    if (!manager) return false;
    const bool promptOpen = static_cast<bool>(manager->openPrompt);
    // TrackingAllowed is tested for being set, so a refusal also counts as decided. A decision
    // applied earlier by this manager is not applied again, and the services are not switched
    // twice.
    if (manager->TrackingAllowed || promptOpen) return promptOpen;
    // The wait counts as over here, so Decide does not return WaitForRegion; its case below only
    // completes the switch.
    switch (ConsentDecision::Decide(StoredAnswer(), ConsentRequired(), true)) {
        case ConsentAction::Track: manager->Apply(true); return false;
        case ConsentAction::DoNotTrack: manager->Apply(false); return false;
        case ConsentAction::ShowPrompt:
        case ConsentAction::WaitForRegion: manager->ShowConsentPrompt(); return true;
    }
    return false;
}

void ConsentManager::OpenConsentSettings() {
    if (ConsentManager* manager = Instance()) manager->ShowConsentPrompt();
}

// Does not store an answer, so a Track that came from the region alone is worked out anew by the
// next manager. The signal is raised last, when both services have been told of the decision.
void ConsentManager::Apply(bool allowed) {
    TrackingAllowed = allowed;
    if (allowed)
        StartAttribution();
    else
        StopAttribution();
    AnalyticsManager::SetTrackingAllowed(allowed);
    consentStatus().Raise(this, allowed);
}

void ConsentManager::ShowConsentPrompt() {
    // One prompt at a time: a second request while one is open changes nothing.
    if (openPrompt || !consentCanvas) return;
    namespace texts = GameTexts::ConsentManager;
    // The opening and closing tags go into the text as two separate arguments, so each translation
    // chooses which words form the link. The closing tags must mirror the order of these.
    const std::string linkOpening =
        "<link=\"" + ServiceSettings::Current().privacyPolicyAddress + "\"><color=#00A6FF><u>";
    consentCanvas->SetActive(true);
    openPrompt = &ConfirmPanelController::Initialize(
        consentPromptTemplate, *consentCanvas, texts::AllowDataCollection.Value(),
        texts::SomeDataIsCollectedForTheOperation.Format(linkOpening, "</u></color></link>"),
        {{.Text = texts::Reject.Value(), .Callback = Answer(false)},
         {.Text = texts::Accept.Value(), .IsHighlighted = true, .Callback = Answer(true)}});
}

// openPrompt is cleared before Apply, so a listener of the signal that calls CheckConsent no
// longer finds a prompt open. The analytics event comes after Apply because it needs to know
// whether the attribution service is running.
void ConsentManager::PromptAnswer(bool allow) {
    prefs::kHasUserConsent.Set(allow ? 1 : 2);
    openPrompt.reset();
    if (consentCanvas) consentCanvas->SetActive(false);
    Apply(allow);
    if (allow) AnalyticsManager::ConsentPrompt();
}

void ConsentManager::StartAttribution() {
    const AttributionConfiguration& configuration = ServiceSettings::Current().attribution;
    // Starting twice does nothing, and without a configuration the service stays off while
    // analytics are still allowed.
    if (attributionStarted || !configuration.IsSet()) return;
    const bool android = engine::Device::Current().isAndroid;
    Attribution().Register(
        {.applicationId = configuration.ApplicationId(android),
         .logLevel = kDevelopmentBuild ? configuration.developmentLogLevel : configuration.releaseLogLevel,
         .partnerName = configuration.partnerName});
    Attribution().Start();
    // Set only after Start has returned, so an exception leaves the service marked as not running.
    // Resetting the stored shutdown mark makes a later refusal request deletion again.
    attributionStarted = true;
    prefs::kAttributionShutdown.Set(0);
}

void ConsentManager::StopAttribution() {
    // The stored mark keeps a refusal from requesting deletion on every start. The first refusal
    // finds no mark and goes through even if the service never ran; the next start finds 1 and
    // returns here.
    if (!attributionStarted && prefs::kAttributionShutdown.Get() == 1) return;
    Attribution().ShutdownWithDataDeletion();
    attributionStarted = false;
    prefs::kAttributionShutdown.Set(1);
}

}  // namespace emberlore
