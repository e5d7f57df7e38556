#pragma once

#include "engine/core/routine.h"

namespace emberlore {

// The player's consent to data collection. Nothing is collected yet, so nothing is asked.
class ConsentManager {
public:
    // Waits until it is known whether consent is required.
    static engine::Routine WaitForRegion();
    // True while a consent prompt is open.
    static bool CheckConsent();
};

}  // namespace emberlore
