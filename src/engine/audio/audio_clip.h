#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 32000;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// A mono sound. Its length is known at once; its samples are only made when a device is to play it.
struct AudioClip {
    std::string path;
    float length = 0.0f;  // seconds
    // Gives `length` seconds of samples from -1 to 1. Runs on a worker thread.
    std::function<std::vector<float>()> synthesise;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using AudioClips = std::vector<AudioClipPtr>;

}  // namespace engine
