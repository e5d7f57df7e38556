#pragma once

#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

// The wall clock. Frame time is in engine/core/time.h.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    DateTime Today() const { return LocalNow().Date(); }

    // The system's clock until another is installed.
    static const Clock& Current();
    static void Install(std::shared_ptr<const Clock> clock);
};

}  // namespace engine
