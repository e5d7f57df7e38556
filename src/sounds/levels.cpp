/*
 * Measures peak, RMS and mean in one pass; an empty span gives all zeros.
 */
#include "sounds/levels.h"

#include <algorithm>
#include <cmath>

namespace emberlore::sounds {

Levels MeasureLevels(std::span<const float> samples) {
    if (samples.empty()) return {};
    float peak = 0.0f;
    // Double, as a float total would lose small samples over a long clip.
    double energy = 0.0;
    double sum = 0.0;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
        energy += sample * sample;
        sum += sample;
    }
    const auto count = static_cast<double>(samples.size());
    return {peak, static_cast<float>(std::sqrt(energy / count)), static_cast<float>(sum / count)};
}

}  // namespace emberlore::sounds
