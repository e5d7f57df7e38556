#include "frame/audio/random_clip.h"

#include "engine/core/service.h"
#include "engine/random/random.h"

namespace emberlore {

namespace {

// Apart from the game's rolls: when a tune ends depends on the sound device, and a replay must not.
struct ClipRolls {
    engine::Random random = engine::Random::Fresh("audio");
};

}  // namespace

engine::AudioClipPtr RandomClip(const engine::AudioClips& clips) {
    if (clips.empty()) return nullptr;
    return clips[engine::Service<ClipRolls>().random.Next(static_cast<int>(clips.size()))];
}

}  // namespace emberlore
