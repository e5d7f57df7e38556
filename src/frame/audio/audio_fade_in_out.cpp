/*
 * Drives the volume of an audio source over a fixed time. InitFading stores the times and enables
 * the component; Update then follows the clock and disables it at the end.
 */
#include "frame/audio/audio_fade_in_out.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace emberlore {

void AudioFadeInOut::InitFading(float duration, float fadeInTime, float fadeOutTime) {
    const bool fits = fadeOutTime < duration && fadeInTime < duration && fadeInTime + fadeOutTime <= duration;
    // A refused call leaves a fade that is already running as it was.
    if (!fits) {
        engine::Log::Info("Error: fadein and fadeout is in Total or seperately longer than duration!");
        return;
    }
    duration_ = duration;
    fadeInTime_ = fadeInTime;
    fadeOutTime_ = fadeOutTime;
    startTime_ = engine::Time::time();
    audioSource_ = GetComponent<engine::AudioSource>();
    SetEnabled(true);
}

void AudioFadeInOut::Update() {
    const auto time = static_cast<float>(engine::Time::time() - startTime_);
    if (!audioSource_ || time > duration_) {
        SetEnabled(false);
    } else if (time < fadeInTime_) {
        // A fade time of 0 never gets here, so nothing is divided by zero.
        audioSource_->volume = time / fadeInTime_;
    } else if (time > duration_ - fadeOutTime_) {
        // With a duration of 10 and a fade-out of 2, the volume at 9 is 0.5.
        audioSource_->volume = (duration_ - time) / fadeOutTime_;
    }
}

}  // namespace emberlore
