#pragma once

#include "engine/audio/audio_source.h"

namespace emberlore {

// Fades the audio source of its object in, holds it and fades it out again.
class AudioFadeInOut final : public engine::Component {
public:
    // Refused, with a message, when the two fades do not fit into the duration.
    void InitFading(float duration, float fadeInTime, float fadeOutTime);

private:
    void Update() override;

    engine::WeakRef<engine::AudioSource> audioSource_;
    float duration_ = 0.0f;
    float fadeInTime_ = 0.0f;
    float fadeOutTime_ = 0.0f;
    double startTime_ = 0.0;
};

}  // namespace emberlore
