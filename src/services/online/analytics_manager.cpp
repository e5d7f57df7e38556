/*
 * Records game events and decides for each one whether it is sent, kept or dropped. The public
 * event methods build an event and pass it to SendAnalytics, which adds the common values and
 * looks at the consent decision and the state of the service. Kept events wait in shared state
 * until SendPendingEvents runs, once after each consent decision and once when the services report
 * their start. Those two can come in either order, and the later one empties the queue.
 */
#include "services/online/analytics_manager.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "frame/preference_keys.h"
#include "frame/widgets/hit_streak.h"
#include "hero/difficulty.h"
#include "items/bonus_manager.h"
#include "services/online/consent_manager.h"
#include "services/online/local_online_services.h"

namespace emberlore {

namespace {

// trackingAllowed has three states: empty while the player's decision is unknown, then true or
// false. Code that treats empty as false would drop events that should wait.
struct AnalyticsState {
    std::optional<bool> trackingAllowed;
    std::vector<engine::AnalyticsEvent> pendingEvents;
};

AnalyticsState& State() {
    return engine::Service<AnalyticsState>();
}

// Looked up on each call, not kept. The current platform services must have an analytics service
// set, since the pointer is dereferenced without a check.
engine::AnalyticsService& AnalyticsService() {
    return *engine::PlatformServices::Current().analytics;
}

engine::AnalyticsEvent Event(std::string name) {
    return {.name = std::move(name), .parameters = {}};
}

// A failing send is logged and changes nothing else.
void Send(const engine::AnalyticsEvent& event) {
    // Catching here lets the loop in SendPendingEvents go on with the next event. The failed event
    // is not queued again.
    try {
        AnalyticsService().RecordEvent(event);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

// Two outcomes only: a device that is not Android is reported as iOS.
std::string OperatingSystem() {
    return engine::Device::Current().isAndroid ? "Android" : "iOS";
}

// hasConsent is a constant 1, because PromptAnswer reports the prompt only when the player
// accepted it.
void SendConsentPrompt(const engine::InstallAttribution& attribution) {
    engine::AnalyticsEvent event = Event("consentPrompt");
    event.Set("hasConsent", 1).Set("attribution", attribution.json).Set("attributed", attribution.attributed);
    AnalyticsManager::SendAnalytics(std::move(event));
}

// The future is taken by value so that it lives in the coroutine's frame while the routine is
// suspended. If the retrieval throws, the attribution keeps its default values and the event is
// still sent.
engine::Routine SendWhenAttributed(engine::Future<engine::InstallAttribution> retrieval) {
    engine::InstallAttribution attribution;
    try {
        attribution = co_await retrieval;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The install attribution could not be retrieved: ") + error.what());
    }
    SendConsentPrompt(attribution);
}

engine::AnalyticsEvent WithProgress(engine::AnalyticsEvent event) {
    event.Set("hitStreak", HitStreakRecord::Current().HighScore())
        .Set("difficulty", Difficulty::GetDifficulty().Level());
    return event;
}

}  // namespace

std::optional<bool>& AnalyticsManager::trackingAllowed() {
    return State().trackingAllowed;
}

std::vector<engine::AnalyticsEvent>& AnalyticsManager::pendingEvents() {
    return State().pendingEvents;
}

// The collection flag has to survive a new game: SendPendingEvents requests the deletion of
// collected data only while it is 1.
const std::vector<std::string_view>& AnalyticsManager::PreservedIntKeys() {
    static const std::vector<std::string_view> keys = {prefs::kAnalyticsCollected.name,
                                                       LocalAnalyticsService::kDeletionStatusKey};
    return keys;
}

const std::vector<std::string_view>& AnalyticsManager::PreservedStringKeys() {
    static const std::vector<std::string_view> keys = {LocalAnalyticsService::kInstallationIdKey,
                                                       LocalAnalyticsService::kUserIdKey,
                                                       LocalAnalyticsService::kPlayerIdKey};
    return keys;
}

// The decision is stored first because SendPendingEvents reads it, and the service hears of the
// consent before a waiting event can reach it. An exception from the service is logged and the
// decision still stands.
void AnalyticsManager::SetTrackingAllowed(bool allowed) {
    trackingAllowed() = allowed;
    try {
        AnalyticsService().SetConsentGranted(allowed);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    // The flag is set with the permission, not with the first event sent, so a later refusal
    // requests deletion even if nothing was sent in between. A refusal leaves the flag alone here,
    // as SendPendingEvents still needs it.
    if (allowed)
        prefs::kAnalyticsCollected.Set(1);
    else
        pendingEvents().clear();
    SendPendingEvents();
}

void AnalyticsManager::OnServicesInitialized() {
    SendPendingEvents();
}

void AnalyticsManager::SendPendingEvents() {
    // Returning here leaves the queue as it is, for the call that follows the missing decision or
    // the start of the service.
    if (!trackingAllowed() || !AnalyticsService().IsStarted()) return;
    if (*trackingAllowed()) {
        // Taken first: a send may record more.
        for (const engine::AnalyticsEvent& event : std::exchange(pendingEvents(), {})) Send(event);
    } else if (prefs::kAnalyticsCollected.Get() == 1) {
        // The flag is deleted only after the request went through without an exception. If the
        // request throws, the flag stays 1 and the next call after a refusal or a service start
        // tries again.
        try {
            AnalyticsService().RequestDataDeletion();
            engine::Prefs::DeleteKey(prefs::kAnalyticsCollected.name);
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
        }
    }
    pendingEvents().clear();
}

// An unknown decision counts as not enabled, although events are still being queued then.
bool AnalyticsManager::IsAnalyticsEnabled() {
    return trackingAllowed().value_or(false);
}

// Either value alone is enough, and the limits themselves still pass: 200000 gold with a training
// bonus of 500 gives false, 200001 gold or a bonus of 501 gives true.
bool AnalyticsManager::IsPlayerUsingMods() {
    return prefs::kPlayerGold.Get() > kMaxHonestGold ||
           BonusManager::PlayerBoni().weaponTrainingBonus > kMaxHonestWeaponTraining;
}

void AnalyticsManager::SendAnalytics(engine::AnalyticsEvent event) {
    // The comparison with false holds only for a stored refusal. An empty optional is not equal to
    // false, so an undecided player's events go on to the queue.
    if (IsPlayerUsingMods() || trackingAllowed() == false) return;
    // Set before the event is sent or queued, so a waiting event carries the values of the moment
    // it was recorded. The division turns a stored time of 5400 into 1.5.
    event.Set("playedTime", prefs::kTotalSpentTime.Get() / 3600.0f)
        .Set("playerLevel", prefs::kPlayerLevel.Get())
        .Set("actualLevel", prefs::kActualLevel.Get());
    if (trackingAllowed() == true && AnalyticsService().IsStarted()) {
        // Reached only with consent and a started service; otherwise the event is queued. With 50
        // events waiting, the new one is dropped and the older ones stay.
        Send(event);
    } else if (pendingEvents().size() < MaxPendingEvents) {
        pendingEvents().push_back(std::move(event));
    }
}

void AnalyticsManager::NewGame() {
    SendAnalytics(Event("newGame"));
}

void AnalyticsManager::LevelComplete() {
    engine::AnalyticsEvent event =
        WithProgress(Event("levelComplete").Set("levelIndex", prefs::kActualLevel.Get()));
    event.Set("autoIncrementDifficulty", Difficulty::GetDifficulty().AutoIncrement() ? 1 : 0)
        .Set("playerGold", prefs::kPlayerGold.Get());
    SendAnalytics(std::move(event));
}

// newRank is read from the preferences, so it shows the new level only if that was stored before
// this call. The playerLevel added by SendAnalytics then holds the same number.
void AnalyticsManager::LevelUp() {
    engine::AnalyticsEvent event = WithProgress(Event("levelUp").Set("newRank", prefs::kPlayerLevel.Get()));
    event.Set("playerGold", prefs::kPlayerGold.Get());
    SendAnalytics(std::move(event));
}

void AnalyticsManager::SpendSkillPoint(int treeIndex) {
    SendAnalytics(Event("spendSkillPoint").Set("treeIndex", treeIndex));
}

void AnalyticsManager::UnlockDifficulty() {
    SendAnalytics(Event("unlockDifficulty")
                      .Set("playerPots", prefs::kPlayerPots.Get())
                      .Set("difficulty", Difficulty::GetDifficulty().Level()));
}

void AnalyticsManager::BuyStoreItem(std::string_view itemName) {
    SendAnalytics(Event("buyItem").Set("storeItem", std::string(itemName)));
}

void AnalyticsManager::RatingScreen(std::string_view ratingResult, int ratingScore) {
    SendAnalytics(
        Event("ratingScreen").Set("ratingResult", std::string(ratingResult)).Set("ratingScore", ratingScore));
}

// Without a running attribution service the event goes out at once with default attribution
// values. Otherwise the routine runs on the consent manager, whose object outlasts scene changes,
// so loading a scene does not cut the wait short.
void AnalyticsManager::ConsentPrompt() {
    ConsentManager* consent = ConsentManager::Instance();
    if (!consent || !consent->IsAttributionRunning()) {
        SendConsentPrompt({});
        return;
    }
    consent->StartRoutine(
        SendWhenAttributed(engine::PlatformServices::Current().attribution->RetrieveInstallAttribution()));
}

void AnalyticsManager::CombatTutorialFinished(int stage) {
    SendAnalytics(Event("combatTutorialFinished").Set("combatTutorialStage", stage));
}

void AnalyticsManager::ShowNotification(std::string_view notificationName) {
    engine::Log::Info("Notification was shown!");
    SendAnalytics(Event("showNotification")
                      .Set("notificationName", std::string(notificationName))
                      .Set("os", OperatingSystem()));
}

void AnalyticsManager::ClickNotification(std::string_view notificationName) {
    engine::Log::Info("Notification was clicked!");
    SendAnalytics(Event("clickNotification")
                      .Set("notificationName", std::string(notificationName))
                      .Set("os", OperatingSystem()));
}

}  // namespace emberlore
