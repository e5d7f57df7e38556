#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What a clip can change on an object. Positions and the rotation are added to the object's rest pose and
// scales multiply it, so one clip fits skeletons of different build; the others are set as they stand.
enum class AnimatedProperty { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active };

// A value over time. It holds its first value before the first key and its last after the last.
class Curve {
public:
    enum class Shape {
        Smooth,  // eases at both ends and at every turning point, and never overshoots a key
        Linear,
        Steps,
    };
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    // There must be a key, and the times must ascend.
    Curve(std::vector<Key> keys, Shape shape);

    float At(float time) const;

private:
    std::vector<Key> keys_;
    std::vector<float> slopes_;
    Shape shape_;
};

struct AnimationClip {
    struct Track {
        size_t channel = 0;  // index into AnimatorController::channels
        Curve curve;
    };
    struct Event {
        float time = 0.0f;
        std::string method;
        std::string argument;
    };

    float length = 0.0f;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time
};

}  // namespace engine
