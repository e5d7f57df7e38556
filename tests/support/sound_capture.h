#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace testing_support {

// Records the paths of the clips that are started while it lives. Make it after the engine.
class SoundCapture {
public:
    SoundCapture()
        : connection_(engine::Audio().played.Connect(
              [this](const engine::AudioSource& source, const engine::AudioClip& clip) {
                  entries_.push_back({&source, clip.path});
              })) {}

    // In the order played: on one source, or on any.
    std::vector<std::string> Played(const engine::AudioSource* source = nullptr) const {
        std::vector<std::string> paths;
        for (const Entry& entry : entries_) {
            if (!source || entry.source == source) paths.push_back(entry.path);
        }
        return paths;
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const engine::AudioSource* source;
        std::string path;
    };

    std::vector<Entry> entries_;
    engine::Connection connection_;
};

}  // namespace testing_support
