#include "frame/audio/audio_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/store/preference_store.h"
#include "frame/audio/game_mixers.h"

namespace emberlore {

namespace {

constexpr float kFullMusicDecibels = -5.0f;
constexpr float kFullSoundsDecibels = 0.0f;

}  // namespace

void AudioController::SetVolume() {
    SetVolumeMusic();
    SetVolumeSounds();
}

void AudioController::SetVolumeMusic() {
    const float volume = engine::Prefs::GetFloat("volumeMusic");
    musicMixer->SetFloat(GameMixers::kMusicVolume, Decibels(volume, kFullMusicDecibels));
}

void AudioController::SetVolumeSounds() {
    const float volume = engine::Prefs::GetFloat("volumeSounds");
    soundsMixer->SetFloat(GameMixers::kSoundsVolume, Decibels(volume, kFullSoundsDecibels));
}

// An imported save may hold any number as a volume, or none.
float AudioController::Decibels(float volume, float atFullVolume) const {
    if (std::isnan(volume) || volume <= 0.0f) return minValue;
    return std::max(minValue, 20.0f * std::log(std::min(volume, 1.0f)) + atFullVolume);
}

}  // namespace emberlore
