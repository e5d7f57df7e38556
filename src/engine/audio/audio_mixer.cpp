/*
 * Turns a mixer's decibel volume and its blended group gains into the factor that a source applies
 * to its own volume. Nothing is advanced per frame: a transition stores two sets of gains and a
 * start time, and GroupGain works out the current value from the unscaled clock whenever it is
 * asked.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    return mixer ? mixer->MasterGain() * mixer->GroupGain(index) : 1.0f;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (mixer) mixer->BlendTo(gains, seconds);
}

AudioMixer::AudioMixer(std::string volumeParameter, std::vector<float> gains)
    : volumeParameter_(std::move(volumeParameter)), from_(gains), to_(std::move(gains)) {}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    RequireExposed(parameter);
    decibels_ = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    RequireExposed(parameter);
    return decibels_;
}

void AudioMixer::RequireExposed(std::string_view parameter) const {
    if (parameter != volumeParameter_)
        throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
}

void AudioMixer::BlendTo(const std::vector<float>& gains, float seconds) {
    if (gains.size() != to_.size()) throw std::invalid_argument("A snapshot needs one gain for each group");
    // Must come before the fields below change, because GroupGain reads them. A transition begun
    // midway through another thus starts from the gains of that moment, without a jump.
    for (size_t i = 0; i < from_.size(); ++i) from_[i] = GroupGain(i);
    to_ = gains;
    blendStart_ = Time::unscaledTime();
    blendSeconds_ = seconds;
}

// Gains are blended, not decibels: halfway between two snapshots in decibels both would be all but silent.
float AudioMixer::GroupGain(size_t index) const {
    const double elapsed = Time::unscaledTime() - blendStart_;
    // Also catches a duration of zero, which must not reach the division. From 0.2 to 1.0 over 2
    // seconds, the gain after 0.5 seconds is 0.4.
    if (elapsed >= blendSeconds_) return to_.at(index);
    return std::lerp(from_.at(index), to_.at(index), static_cast<float>(elapsed / blendSeconds_));
}

float AudioMixer::MasterGain() const {
    // 0 dB gives 1 and -20 dB gives 0.1; at -80 dB the result is exactly zero instead of 0.0001.
    return decibels_ > kSilenceDecibels ? std::pow(10.0f, decibels_ / 20.0f) : 0.0f;
}

}  // namespace engine
