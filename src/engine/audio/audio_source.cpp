/*
 * Starts voices for a component and keeps a list of them, sharing each with the audio system.
 * Stopping a voice only clears its playing flag, which the backend reads; a backend clears the
 * same flag when a clip ends, and LateUpdate then drops the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Play() {
    // The earlier voice stops even if StartVoice then returns null.
    if (clipVoice_) clipVoice_->playing = false;
    clipVoice_ = StartVoice(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    StartVoice(oneShot, false);
}

void AudioSource::Stop() {
    for (const VoicePtr& voice : voices_) voice->playing = false;
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(voices_, [](const VoicePtr& voice) { return voice->playing.load(); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    std::erase_if(voices_, [](const VoicePtr& voice) { return !voice->playing; });
    // Repeated each frame so that volume changes and mixer blends reach voices already playing.
    for (const VoicePtr& voice : voices_) voice->gain = Gain();
}

VoicePtr AudioSource::StartVoice(const AudioClipPtr& voiceClip, bool looping) {
    if (!voiceClip || !isActiveAndEnabled()) return nullptr;
    auto voice = std::make_shared<Voice>();
    voice->clip = voiceClip;
    voice->loop = looping;
    voice->gain = Gain();
    voices_.push_back(voice);
    Audio().Play(*this, voice);
    return voice;
}

float AudioSource::Gain() const {
    return std::clamp(volume, 0.0f, 1.0f) * outputGroup.Gain();
}

}  // namespace engine
