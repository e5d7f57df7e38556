/*
 * Connects the audio backend to the engine's frame and pause events, and announces each voice it
 * passes on.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
    EngineEvents& events = Runtime::Current().events();
    // Goes through the member on each call, so a backend set later is the one advanced.
    frame_ = events.beforeUpdate.Connect([this] { backend_->Advance(Time::unscaledDeltaTime()); });
    pause_ = events.pauseChanged.Connect([this](bool paused) { backend_->SetPaused(paused); });
}

void AudioSystem::Play(const AudioSource& source, VoicePtr voice) {
    backend_->Play(voice);
    played.Raise(source, *voice->clip);
}

AudioSystem& Audio() {
    return Service<AudioSystem>();
}

}  // namespace engine
