#pragma once

namespace emberlore {

// The events sent to the install-attribution service. No service is connected yet.
class AttributionAnalytics {
public:
    static void TrackFirstCombat();
    static void TrackLevelComplete();
};

}  // namespace emberlore
