/*
 * Turns the stored volumes into decibels and sets them on the two mixers. The preferences are read
 * at each call and not watched, so a changed setting is heard after the next call. Both mixer
 * pointers must be set before that.
 */
#include "frame/audio/audio_controller.h"

#include <algorithm>
#include <cmath>

#include "frame/audio/game_mixers.h"
#include "frame/preference_keys.h"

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
    const float volume = prefs::kVolumeMusic.Get();
    musicMixer->SetFloat(GameMixers::kMusicVolume, Decibels(volume, kFullMusicDecibels));
}

void AudioController::SetVolumeSounds() {
    const float volume = prefs::kVolumeSounds.Get();
    soundsMixer->SetFloat(GameMixers::kSoundsVolume, Decibels(volume, kFullSoundsDecibels));
}

// An imported save may hold any number as a volume, or none.
float AudioController::Decibels(float volume, float atFullVolume) const {
    // Zero has no finite logarithm, so silence is answered before the formula.
    if (std::isnan(volume) || volume <= 0.0f) return minValue;
    return std::max(minValue, 20.0f * std::log(std::min(volume, 1.0f)) + atFullVolume);
}

}  // namespace emberlore
