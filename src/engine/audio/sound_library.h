#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// The game's clips by resource path.
class SoundLibrary {
public:
    static constexpr bool kOnlyMemory = true;

    // A path is registered only once.
    void Register(AudioClip clip);
    // Null, with an error logged, for an unknown path.
    AudioClipPtr Get(std::string_view path) const;
    // Every clip below a folder, in the order of their paths; an error is logged when there is none.
    AudioClips GetAll(std::string_view folder) const;

private:
    // Keyed by the clip's own path, which lives as long as the clip.
    std::map<std::string_view, AudioClipPtr, std::less<>> clips_;
};

// The running engine's library.
SoundLibrary& Sounds();

}  // namespace engine
