#pragma once

#include "engine/audio/audio_clip.h"

namespace emberlore {

// One of the clips, each as likely as the others; null, which plays nothing, when there are none.
engine::AudioClipPtr RandomClip(const engine::AudioClips& clips);

}  // namespace emberlore
