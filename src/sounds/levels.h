/*
 * Declares the level figures of a sample buffer; peak ignores sign.
 */
#pragma once

#include <span>

namespace emberlore::sounds {

struct Levels {
    float peak = 0.0f;
    float rms = 0.0f;
    float offset = 0.0f;  // the mean
};

Levels MeasureLevels(std::span<const float> samples);

}  // namespace emberlore::sounds
