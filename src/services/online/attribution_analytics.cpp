#include "services/online/attribution_analytics.h"

namespace emberlore {

void AttributionAnalytics::TrackFirstCombat() {}

void AttributionAnalytics::TrackLevelComplete() {}

}  // namespace emberlore
