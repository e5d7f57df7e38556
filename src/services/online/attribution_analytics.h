#pragma once

namespace emberlore {

// The events sent to the install-attribution service: only once it was started in this process, and never
// while the save looks modified.
class AttributionAnalytics {
public:
    enum class Event { registrationComplete, levelComplete };

    // The combat tutorial reached its first lesson of attacks.
    static void TrackFirstCombat();
    static void TrackLevelComplete();
    static void SendEvent(Event event);
};

}  // namespace emberlore
