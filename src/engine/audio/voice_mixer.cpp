/*
 * Converts samples to 16 bits and sums voices into a float buffer. Add and Mix share the playbacks
 * under one mutex, while stops and gain changes arrive through each voice's atomics. Limiting
 * comes last, because only the finished sum shows how loud the signal is.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFullScale = 32767.0f;

// Leaves all but the loudest samples alone and bends those towards full scale instead of cutting them off.
float Limit(float sample) {
    // A sample of 1.0 exceeds the knee by 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float kKnee = 0.8f;
    constexpr float kHeadroom = 1.0f - kKnee;
    const float excess = std::fabs(sample) - kKnee;
    return excess <= 0.0f ? sample : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

Pcm ToPcm(std::span<const float> samples) {
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale);
    });
    return pcm;
}

void VoiceMixer::Add(VoicePtr voice, PcmPtr samples) {
    const float gain = voice->gain;
    const std::lock_guard lock(mutex_);
    playbacks_.push_back({std::move(voice), std::move(samples), gain});
}

void VoiceMixer::Mix(std::span<float> buffer) {
    std::ranges::fill(buffer, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Playback& playback : playbacks_) playback.AddTo(buffer);
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.done; });
    for (float& sample : buffer) sample = Limit(sample);
}

void VoiceMixer::Playback::AddTo(std::span<float> buffer) {
    // A stopped voice is mixed for one more buffer, gliding to zero, before Mix erases it.
    done = !voice->playing;
    const float target = done ? 0.0f : voice->gain.load();
    const float step = (target - gain) / static_cast<float>(buffer.size());
    for (float& sample : buffer) {
        if (position == samples->size() && voice->loop) position = 0;
        // Without any samples the wrap above changes nothing, so this ends even a looping voice.
        if (position == samples->size()) {
            voice->playing = false;
            done = true;
            return;
        }
        gain += step;
        sample += gain * static_cast<float>((*samples)[position++]) / kFullScale;
    }
    // Set exactly, so that rounding in the steps does not build up from buffer to buffer.
    gain = target;
}

}  // namespace engine
