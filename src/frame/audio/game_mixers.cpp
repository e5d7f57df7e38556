/*
 * Holds the music and sounds mixers in one shared service and hands out their groups and
 * snapshots. A MusicKind serves as group index and as position in the gains.
 */
#include "frame/audio/game_mixers.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

// Must match the number of MusicKind values, which index the gains.
constexpr size_t kMusicKindCount = 3;

std::vector<float> SoloGains(MusicKind kind) {
    // For combat this gives 0, 1, 0.
    std::vector<float> gains(kMusicKindCount, 0.0f);
    gains[static_cast<size_t>(kind)] = 1.0f;
    return gains;
}

}  // namespace

GameMixers& GameMixers::Instance() {
    return engine::Service<GameMixers>();
}

GameMixers::GameMixers() : music(kMusicVolume, SoloGains(MusicKind::idle)), sounds(kSoundsVolume) {}

engine::AudioMixerGroup GameMixers::MusicGroup(MusicKind kind) const {
    return music.Group(static_cast<size_t>(kind));
}

engine::AudioMixerSnapshot GameMixers::MusicSnapshot(MusicKind kind) {
    // Points to this object's mixer, which must outlive the snapshot.
    return {&music, SoloGains(kind)};
}

engine::AudioSource* AddSoundSource(engine::GameObject& object) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->outputGroup = GameMixers::Instance().sounds.Group(0);
    return source;
}

}  // namespace emberlore
