#pragma once

#include <limits>

namespace engine {

// Truncates towards zero. A plain cast is undefined outside the range of int; this stops at its ends, and
// gives 0 for NaN.
constexpr int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

}  // namespace engine
