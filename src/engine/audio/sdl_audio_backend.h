#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/task.h"

namespace engine {

// Plays on the default audio device. A clip is synthesised on a worker when it is first played, and then
// kept; its voice waits for that, so no frame does.
class SdlAudioBackend final : public AudioBackend {
public:
    // The device's backend; without a device the reason is logged and the null backend is returned.
    static std::unique_ptr<AudioBackend> OpenOrNullBackend();

    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    void Play(VoicePtr voice) override;
    void Advance(double seconds) override;
    void SetPaused(bool paused) override;

private:
    SdlAudioBackend() = default;

    bool Open();
    void Synthesise(const AudioClipPtr& clip);
    void StartReadyVoices();

    bool ownsSubsystem_ = false;
    uint32_t device_ = 0;
    VoiceMixer mixer_;
    std::map<AudioClipPtr, Future<PcmPtr>> samples_;
    std::vector<VoicePtr> waiting_;
    // Apart, so that a click never queues behind a tune.
    WorkerPool shortClipWorker_{1};
    WorkerPool longClipWorker_{1};
};

}  // namespace engine
