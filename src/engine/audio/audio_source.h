#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

struct Voice;

// Plays clips while it is active and enabled. A null clip plays nothing.
class AudioSource final : public Component {
public:
    ~AudioSource() override { Stop(); }

    // Plays `clip` from its start, in place of what an earlier Play started.
    void Play();
    // Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClipPtr& oneShot);
    // Stops `clip` and every one-shot.
    void Stop();
    bool isPlaying() const;

    AudioClipPtr clip;
    float volume = 1.0f;  // 0 to 1; also changes what is already playing
    bool loop = false;    // read by Play
    bool playOnEnable = false;
    AudioMixerGroup outputGroup;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    std::shared_ptr<Voice> StartVoice(const AudioClipPtr& voiceClip, bool looping);
    float Gain() const;

    std::vector<std::shared_ptr<Voice>> voices_;
    std::shared_ptr<Voice> clipVoice_;  // the one that Play started
};

}  // namespace engine
