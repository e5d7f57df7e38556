#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figure/animation_clip.h"

namespace engine {

// A state machine with its clips; read only, and shared by all animators that run it. Its JSON form:
//
//   "parameters":  {"isWalking": "bool", "phase": "int", "attack": "trigger"}
//   "objects":     {"arm": "Skeleton/ArmBone"}        short names for the paths in tracks (optional)
//   "states":      {"Idle": {"clip": "Stand", "loop": true, "behaviours": ["Name"]}, "Off": {}}
//                  The first state is the start. Without a clip, a state shows the rest pose.
//   "transitions": [{"from": "Idle", "to": "Swing", "trigger": "attack", "when": {"phase": 2},
//                    "atEnd": true, "fade": 0.1}]
//                  Only "to" is required; without "from" it leaves any state. The first that fits is taken.
//   "clips":       {"Stand": {"length": 2, "linear": false,
//                             "tracks": {"arm": {"rotation": [[0, 0], [1, 5], [2, 0]]}},
//                             "events": [{"time": 1, "method": "DealDamage", "argument": "light"}]}}
//
// A track names an object by its path from the animator's object ("" is that object) and holds [time, value]
// keys, or one constant value, for "x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha", "color"
// ([red, green, blue] in 0..1) and "active" (true or false).
struct AnimatorController {
    enum class ParameterKind { Bool, Int, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind;
    };
    // One property of one object that some clip animates.
    struct Channel {
        size_t object;  // index into objectPaths
        AnimatedProperty property;
        bool operator==(const Channel&) const = default;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        bool loop = false;
        std::vector<std::string> behaviours;
    };
    struct Condition {
        size_t parameter;
        int value;
    };
    struct Transition {
        std::optional<size_t> from;
        size_t to = 0;
        std::optional<size_t> trigger;
        std::vector<Condition> conditions;
        bool atEnd = false;  // waits for the end of the clip, or of its current loop
        float fade = 0.0f;   // seconds
    };

    // Throws json::JsonError, naming the faulty place.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text);
    // The controller in a content resource ("Animators/Figure"), parsed once. A missing or faulty one is
    // logged and gives a controller that does nothing.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    std::optional<size_t> FindParameter(std::string_view name, ParameterKind kind) const;

    std::vector<Parameter> parameters;
    std::vector<std::string> objectPaths;
    std::vector<Channel> channels;
    std::vector<State> states;  // never empty
    std::vector<Transition> transitions;
};

}  // namespace engine
