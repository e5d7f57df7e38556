#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace emberlore {

// Applies the player's stored volumes to the mixers.
class AudioController final : public engine::Component {
public:
    // Of the object that carries this component and the music controllers.
    static constexpr const char* kTag = "AudioController";

    void SetVolume();
    void SetVolumeMusic();
    void SetVolumeSounds();

    engine::AudioMixer* musicMixer = nullptr;
    engine::AudioMixer* soundsMixer = nullptr;
    float minValue = engine::AudioMixer::kSilenceDecibels;

private:
    float Decibels(float volume, float atFullVolume) const;
};

}  // namespace emberlore
