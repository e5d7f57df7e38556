/*
 * Ends voices by adding up the time each has played.
 */
#include "engine/audio/null_audio_backend.h"

namespace engine {

void NullAudioBackend::Play(VoicePtr voice) {
    playbacks_.push_back({std::move(voice)});
}

void NullAudioBackend::Advance(double seconds) {
    // While paused, voices neither age nor leave the list.
    if (paused_) return;
    for (auto& [voice, elapsed] : playbacks_) {
        elapsed += seconds;
        // A looping voice stays until its flag is cleared elsewhere.
        if (!voice->loop && elapsed >= voice->clip->length) voice->playing = false;
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.voice->playing; });
}

}  // namespace engine
