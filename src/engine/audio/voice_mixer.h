#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// A clip's samples as they are kept in memory and handed to a device.
using Pcm = std::vector<int16_t>;
using PcmPtr = std::shared_ptr<const Pcm>;

Pcm ToPcm(std::span<const float> samples);

// Sums the playing voices into one signal. Add and Mix may be called from different threads.
class VoiceMixer {
public:
    void Add(VoicePtr voice, PcmPtr samples);
    // Fills the buffer with the next samples, never beyond -1 to 1. A voice's change of gain, and its stop,
    // are spread over the buffer so that they do not click.
    void Mix(std::span<float> buffer);

private:
    struct Playback {
        VoicePtr voice;
        PcmPtr samples;
        float gain = 0.0f;
        size_t position = 0;
        bool done = false;

        void AddTo(std::span<float> buffer);
    };

    std::mutex mutex_;
    std::vector<Playback> playbacks_;
};

}  // namespace engine
