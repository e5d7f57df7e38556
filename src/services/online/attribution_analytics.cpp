/*
 * Passes two game milestones on to the attribution service, both through SendEvent, which holds
 * the conditions for sending.
 */
#include "services/online/attribution_analytics.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/platform/online_services.h"
#include "frame/preference_keys.h"
#include "services/online/analytics_manager.h"
#include "services/online/consent_manager.h"

namespace emberlore {

void AttributionAnalytics::TrackFirstCombat() {
    SendEvent(Event::registrationComplete);
}

void AttributionAnalytics::TrackLevelComplete() {
    SendEvent(Event::levelComplete);
}

void AttributionAnalytics::SendEvent(Event event) {
    const ConsentManager* consent = ConsentManager::Instance();
    // An event that fails a condition is lost, not queued as in AnalyticsManager. StopAttribution
    // clears the running flag, so a refusal takes effect here at once.
    if (!consent || !consent->IsAttributionRunning() || AnalyticsManager::IsPlayerUsingMods()) return;
    engine::AttributionService& service = *engine::PlatformServices::Current().attribution;
    engine::Guard("attribution event", [&] {
        // The player level goes as a number, the actual level as text.
        if (event == Event::registrationComplete)
            service.SendRegistrationComplete();
        else
            service.SendLevelComplete(prefs::kPlayerLevel.Get(), std::to_string(prefs::kActualLevel.Get()));
    });
}

}  // namespace emberlore
