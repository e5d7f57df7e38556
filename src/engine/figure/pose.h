#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/figure/animator_controller.h"

namespace engine {

// The properties a controller animates, bound once to the objects below a root. Their values at that moment
// are the rest pose, to which a property returns when the clip being shown has no track for it.
class Pose {
public:
    Pose(const AnimatorController& controller, GameObject& root);

    // The next Show calls blend over from what is shown now.
    void BeginFade(float seconds);
    void Show(const AnimationClip& clip, float time, float secondsPassed);

private:
    struct Binding {
        AnimatedProperty property{};
        WeakRef<Object> owner;    // empty when the object, or its colour, does not exist
        float* target = nullptr;  // inside the owner; null for the active flag and the transform
        float rest = 0.0f;
        float shown = 0.0f;
        float fadeFrom = 0.0f;
        float fadeTo = 0.0f;

        // What a track's value means for this object.
        float Resolve(float value) const;
        void Write(float value);
    };

    static Binding Bind(GameObject* object, AnimatedProperty property);
    void ShowFading(const AnimationClip& clip, float time);

    std::vector<Binding> bindings_;  // by channel
    bool isFading_ = false;
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
};

}  // namespace engine
