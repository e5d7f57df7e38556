/*
 * Keeps a music and an ambience source busy with random clips. Start, or Select for the idle
 * music, copies lists into the two playlists, and Update draws from them whenever a source has
 * fallen silent.
 */
#include "frame/audio/music_controller.h"

#include "frame/audio/random_clip.h"
#include "frame/preference_keys.h"

namespace emberlore {

namespace {

void KeepPlaying(engine::AudioSource& source, const engine::AudioClips& playlist) {
    // A running clip is played to its end, so a changed playlist is heard only from the next draw.
    if (source.isPlaying() || playlist.empty()) return;
    source.clip = RandomClip(playlist);
    source.Play();
}

}  // namespace

void MusicController::Update() {
    KeepPlaying(*musicSource, music);
    KeepPlaying(*ambienceSource, ambience);
}

void IdleMusicController::Select(int mapIndex) {
    if (!IsArea(mapIndex)) return;
    // The struct holds references; the assignments below copy the clips, so the area's lists stay
    // intact.
    const AreaLists area = Areas()[mapIndex];
    music = area.music;
    ambience = area.ambience;
}

std::array<IdleMusicController::AreaLists, kAreaCount> IdleMusicController::Areas() {
    // The position is the area number used by Select and by the code that fills the lists.
    return {{{valeMusic, valeAmbience},
             {meadowMusic, meadowAmbience},
             {forrestMusic, forrestAmbience},
             {cityMusic, cityAmbience},
             {coastMusic, coastAmbience},
             {islandMusic, islandAmbience},
             {swampMusic, swampAmbience},
             {northMusic, northAmbience},
             {desertMusic, desertAmbience},
             {hellMusic, hellAmbience}}};
}

void IdleMusicController::Start() {
    Select(prefs::kActualLevel.Get());
}

void CombatMusicController::Start() {
    music = combatMusic;
    ambience = combatAmbience;
}

void MerchantMusicController::Start() {
    music = merchantMusic;
    ambience = merchantAmbience;
}

}  // namespace emberlore
