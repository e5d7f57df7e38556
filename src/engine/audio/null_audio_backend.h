#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Makes no sound and no samples, but ends each voice when its clip would have ended.
class NullAudioBackend final : public AudioBackend {
public:
    void Play(VoicePtr voice) override;
    void Advance(double seconds) override;
    void SetPaused(bool paused) override { paused_ = paused; }

private:
    struct Playback {
        VoicePtr voice;
        double elapsed = 0.0;
    };

    std::vector<Playback> playbacks_;
    bool paused_ = false;
};

}  // namespace engine
