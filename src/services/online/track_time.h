#pragma once

#include "engine/core/component.h"

namespace emberlore {

// Counts the seconds of play into "totalSpentTime". The frames add up here in double precision and reach the
// store in whole seconds, read back each time so that a value put there meanwhile (an imported save) is
// kept; a float sum would stop growing after some 146 hours at 60 frames a second. What is left of a second
// is stored when the app loses focus and when the game ends.
class TrackTime final : public engine::Component {
private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void Store(double seconds);

    double unstored_ = 0.0;
};

}  // namespace emberlore
