#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// Where a source sends its sound. Without a mixer the source is heard at its own volume.
struct AudioMixerGroup {
    const AudioMixer* mixer = nullptr;
    size_t index = 0;

    // The group's gain of this moment times the mixer's volume.
    float Gain() const;
};

// A gain from 0 to 1 for each group of a mixer.
struct AudioMixerSnapshot {
    AudioMixer* mixer = nullptr;
    std::vector<float> gains;

    // Blends from whatever is heard now to this snapshot, in real time.
    void TransitionTo(float seconds) const;
};

// Groups of sources under one volume, which is exposed as a named parameter in decibels. A mixer must outlive
// its groups and snapshots, so it belongs in a service.
class AudioMixer {
public:
    // At or below this volume nothing is heard.
    static constexpr float kSilenceDecibels = -80.0f;

    // One group for each starting gain.
    explicit AudioMixer(std::string volumeParameter, std::vector<float> gains = {1.0f});
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Both throw std::invalid_argument for a parameter that is not exposed.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    AudioMixerGroup Group(size_t index) const { return {this, index}; }

private:
    friend struct AudioMixerGroup;
    friend struct AudioMixerSnapshot;

    void RequireExposed(std::string_view parameter) const;
    void BlendTo(const std::vector<float>& gains, float seconds);
    float GroupGain(size_t index) const;
    float MasterGain() const;

    std::string volumeParameter_;
    float decibels_ = 0.0f;
    std::vector<float> from_;
    std::vector<float> to_;
    double blendStart_ = 0.0;
    double blendSeconds_ = 0.0;
};

}  // namespace engine
