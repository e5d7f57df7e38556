/*
 * Opens an SDL audio device and feeds it from a VoiceMixer. Play queues a voice and starts
 * synthesis of its clip unless samples_ already has an entry; StartReadyVoices, run by both Play
 * and Advance, moves voices whose samples are ready into the mixer. From then on the device's
 * callback pulls their sound through FillBuffer.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr Uint16 kBufferSamples = 512;  // 16 ms
constexpr float kLongClipSeconds = 10.0f;

// SDL calls this on its audio thread and counts in bytes: 512 mono float samples arrive as 2048
// bytes.
void FillBuffer(void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::OpenOrNullBackend() {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
    if (backend->Open()) return backend;
    Log::Info(std::string("No audio device, playing without sound: ") + SDL_GetError());
    return std::make_unique<NullAudioBackend>();
}

bool SdlAudioBackend::Open() {
    ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!ownsSubsystem_) return false;
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer_};
    // The last argument allows no change of format, so SDL converts where the device differs and
    // the callback can rely on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return false;
    // SDL opens a device paused; the callback does not run until this.
    SetPaused(false);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Ends the callback before mixer_, which it uses, is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(VoicePtr voice) {
    if (!samples_.contains(voice->clip)) Synthesise(voice->clip);
    waiting_.push_back(std::move(voice));
    StartReadyVoices();
}

void SdlAudioBackend::Advance(double /*seconds*/) {
    StartReadyVoices();
}

void SdlAudioBackend::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioBackend::Synthesise(const AudioClipPtr& clip) {
    WorkerPool& worker = clip->length < kLongClipSeconds ? shortClipWorker_ : longClipWorker_;
    // The entry exists before its samples do, so another Play of the clip in the meantime waits
    // for the same future.
    samples_.emplace(clip, worker.Run([clip] {
        // A broken recipe is logged once and plays as silence; a playlist would otherwise retry every frame.
        Pcm pcm;
        if (!Guard(clip->path, [&] { pcm = ToPcm(clip->synthesise()); }))
            pcm.resize(SampleCount(clip->length));
        return std::make_shared<const Pcm>(std::move(pcm));
    }));
}

void SdlAudioBackend::StartReadyVoices() {
    std::erase_if(waiting_, [this](const VoicePtr& voice) {
        // A voice stopped while still waiting is dropped unheard.
        if (!voice->playing) return true;
        const Future<PcmPtr>& samples = samples_.at(voice->clip);
        if (!samples.IsReady()) return false;
        mixer_.Add(voice, samples.Get());
        return true;
    });
}

}  // namespace engine
