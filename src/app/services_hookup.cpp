#include "app/services_hookup.h"

#include "frame/frame_services.h"
#include "frame/preference_keys.h"
#include "services/online/analytics_manager.h"
#include "services/online/app_rating_manager.h"
#include "services/online/attribution_analytics.h"
#include "services/online/consent_manager.h"
#include "services/online/remote_settings_manager.h"
#include "services/save/save_migration.h"
#include "services/scores/cloud_services_manager.h"
#include "services/scores/leaderboard_controller.h"
#include "world/map_encounters.h"

namespace emberlore {

void HookUpServices() {
    FrameServices& frame = Services();
    frame.startServices = [] {
        CloudServicesManager::Setup();
        RemoteSettingsManager::Setup();
    };
    frame.newGame = [] {
        AnalyticsManager::NewGame();
        CloudServicesManager::ExecuteWhenLoggedIn(
            [] { LeaderboardController::AddPlayerLevel(prefs::first_run::kPlayerLevel); });
    };
    frame.levelComplete = [] {
        AnalyticsManager::LevelComplete();
        AttributionAnalytics::TrackLevelComplete();
    };
    frame.waitForConsentRegion = ConsentManager::WaitForRegion;
    frame.checkConsent = ConsentManager::CheckConsent;
    frame.ensureSaveUpToDate = SaveMigration::EnsureUpToDate;
    Encounters().tryShowRating = [](bool forceShow) { AppRatingManager::TryShowRating(forceShow); };
}

}  // namespace emberlore
