/*
 * Adds each frame's time to unstored_ and hands it to Store, which reads the preference, adds and
 * writes it back, and skips the write when nothing is due.
 */
#include "services/online/track_time.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "frame/preference_keys.h"

namespace emberlore {

void TrackTime::Update() {
    unstored_ += engine::Time::deltaTime();
    if (unstored_ < 1.0) return;
    // After 2.3 seconds, 2 are stored and 0.3 stays.
    const double whole = std::floor(unstored_);
    unstored_ -= whole;
    Store(whole);
}

void TrackTime::OnApplicationFocus(bool focused) {
    if (!focused) Store(std::exchange(unstored_, 0.0));
}

void TrackTime::OnDestroy() {
    Store(std::exchange(unstored_, 0.0));
}

void TrackTime::Store(double seconds) {
    if (seconds <= 0.0) return;
    prefs::kTotalSpentTime.Set(static_cast<float>(prefs::kTotalSpentTime.Get() + seconds));
}

}  // namespace emberlore
