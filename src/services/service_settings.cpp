/*
 * Fills the settings from macros defined by the build and keeps one changeable copy in an engine
 * service.
 */
#include "services/service_settings.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

struct CurrentSettings {
    ServiceSettings settings = ServiceSettings::Configured();
};

}  // namespace

// The Android and iOS identifiers are left empty, so ApplicationId gives the fallback on both
// platforms.
ServiceSettings ServiceSettings::Configured() {
    return {.privacyPolicyAddress = EMBERLORE_PRIVACY_POLICY_ADDRESS,
            .remoteSettingsAddress = EMBERLORE_REMOTE_SETTINGS_URL,
            .environmentId = EMBERLORE_REMOTE_ENVIRONMENT_ID,
            .attribution = {.fallbackApplicationId = EMBERLORE_ATTRIBUTION_APPLICATION_ID,
                            .partnerName = EMBERLORE_ATTRIBUTION_PARTNER},
            .reportHost = EMBERLORE_REPORT_HOST};
}

ServiceSettings& ServiceSettings::Current() {
    return engine::Service<CurrentSettings>().settings;
}

}  // namespace emberlore
