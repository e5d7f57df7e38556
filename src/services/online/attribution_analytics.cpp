#include "services/online/attribution_analytics.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

struct SentEvents {
    int firstCombats = 0;
};

}  // namespace

void AttributionAnalytics::TrackFirstCombat() {
    ++engine::Service<SentEvents>().firstCombats;
}

int AttributionAnalytics::FirstCombatsTracked() {
    return engine::Service<SentEvents>().firstCombats;
}

void AttributionAnalytics::TrackLevelComplete() {}

}  // namespace emberlore
