#pragma once

namespace emberlore {

// The events sent to the install-attribution service. No service is connected yet.
class AttributionAnalytics {
public:
    // Counted in FirstCombatsTracked until a service takes it.
    static void TrackFirstCombat();
    static int FirstCombatsTracked();
    static void TrackLevelComplete();
};

}  // namespace emberlore
