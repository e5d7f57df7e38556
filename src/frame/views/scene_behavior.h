#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace emberlore {

// Base of the components that manage a view.
class SceneBehavior : public engine::Component {
public:
    // Plays over whatever else is playing, and goes on when the view is left.
    static void PlaySound(const engine::AudioClipPtr& clip);
};

}  // namespace emberlore
