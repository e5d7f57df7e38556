#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/signal.h"

namespace engine {

class AudioSource;

// Keeps the audio backend in step with the engine's frames. It starts out with the null backend.
class AudioSystem {
public:
    AudioSystem();

    // To be called before anything plays.
    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    void Play(const AudioSource& source, VoicePtr voice);

    // Raised for every clip that a source starts.
    Signal<const AudioSource&, const AudioClip&> played;

private:
    std::unique_ptr<AudioBackend> backend_;
    Connection frame_;
    Connection pause_;
};

// The running engine's audio.
AudioSystem& Audio();

}  // namespace engine
