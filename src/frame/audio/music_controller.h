#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "shared/map_level.h"

namespace emberlore {

// An endless random playlist of music and one of ambience. Every controller plays all the time; the mixer's
// snapshot decides which one is heard.
class MusicController : public engine::Component {
public:
    // Blends over to this controller's music.
    void TransitionTo() const { MusicSnapshot.TransitionTo(transitionTime); }

    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* ambienceSource = nullptr;
    engine::AudioClips music;
    engine::AudioClips ambience;
    engine::AudioMixerSnapshot MusicSnapshot;
    float transitionTime = 1.0f;

protected:
    // Sets the two playlists.
    void Start() override = 0;

private:
    void Update() override;
};

// The music of the area the hero is in.
class IdleMusicController final : public MusicController {
public:
    // Takes an area's lists; a number that is no area changes nothing.
    void Select(int mapIndex);

    struct AreaLists {
        engine::AudioClips& music;
        engine::AudioClips& ambience;
    };
    // The lists below, by area number.
    std::array<AreaLists, kAreaCount> Areas();

    engine::AudioClips valeMusic, valeAmbience;
    engine::AudioClips meadowMusic, meadowAmbience;
    engine::AudioClips forrestMusic, forrestAmbience;
    engine::AudioClips cityMusic, cityAmbience;
    engine::AudioClips coastMusic, coastAmbience;
    engine::AudioClips islandMusic, islandAmbience;
    engine::AudioClips swampMusic, swampAmbience;
    engine::AudioClips northMusic, northAmbience;
    engine::AudioClips desertMusic, desertAmbience;
    engine::AudioClips hellMusic, hellAmbience;

private:
    void Start() override;
};

class CombatMusicController final : public MusicController {
public:
    engine::AudioClips combatMusic;
    engine::AudioClips combatAmbience;

private:
    void Start() override;
};

class MerchantMusicController final : public MusicController {
public:
    engine::AudioClips merchantMusic;
    engine::AudioClips merchantAmbience;

private:
    void Start() override;
};

}  // namespace emberlore
