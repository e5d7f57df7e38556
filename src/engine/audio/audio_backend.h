#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing of a clip, shared between its source and the backend, which may be on another thread.
struct Voice {
    AudioClipPtr clip;
    bool loop = false;
    std::atomic<float> gain = 1.0f;
    // Cleared by the source to stop the voice, and by the backend when the clip has ended.
    std::atomic<bool> playing = true;
};

using VoicePtr = std::shared_ptr<Voice>;

// Where voices are played. Called on the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(VoicePtr voice) = 0;
    // Once a frame, with the real time that the frame took.
    virtual void Advance(double seconds) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
