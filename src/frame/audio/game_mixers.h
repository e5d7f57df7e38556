#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace emberlore {

// The groups of the music mixer; one of them is heard at a time.
enum class MusicKind { idle, combat, merchant };

// The game's two mixers. They outlast the scenes.
struct GameMixers {
    static constexpr const char* kMusicVolume = "volumeMusic";
    static constexpr const char* kSoundsVolume = "volumeSounds";

    static GameMixers& Instance();

    GameMixers();
    engine::AudioMixerGroup MusicGroup(MusicKind kind) const;
    // The snapshot in which only this kind of music is heard.
    engine::AudioMixerSnapshot MusicSnapshot(MusicKind kind);

    engine::AudioMixer music;
    engine::AudioMixer sounds;
};

// Adds a source that follows the player's sound volume.
engine::AudioSource* AddSoundSource(engine::GameObject& object);

}  // namespace emberlore
