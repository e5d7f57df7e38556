/*
 * Keeps clips in a map ordered by path, which serves both exact lookups and folder scans.
 */
#include "engine/audio/sound_library.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

void SoundLibrary::Register(AudioClip clip) {
    const auto shared = std::make_shared<const AudioClip>(std::move(clip));
    if (!clips_.emplace(shared->path, shared).second)
        throw std::logic_error("Sound registered twice: " + shared->path);
}

AudioClipPtr SoundLibrary::Get(std::string_view path) const {
    if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
    Log::Error("Sound not found: " + std::string(path));
    return nullptr;
}

AudioClips SoundLibrary::GetAll(std::string_view folder) const {
    // The slash keeps similar names out: for the folder Music, Music/Town matches but
    // MusicBox/Town does not.
    const std::string prefix = std::string(folder) + '/';
    AudioClips found;
    // Paths with a common prefix are adjacent in the ordered map, so the scan can end at the first
    // mismatch.
    for (auto it = clips_.lower_bound(prefix); it != clips_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    if (found.empty()) Log::Error("No sounds in: " + std::string(folder));
    return found;
}

SoundLibrary& Sounds() {
    return Service<SoundLibrary>();
}

}  // namespace engine
