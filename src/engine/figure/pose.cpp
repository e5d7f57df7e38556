/*
 * Puts the values of a clip's curves onto the properties of live objects. The constructor makes
 * one binding for each channel, in the same order, so a track's channel index leads straight to
 * its binding. Show samples the curves, Resolve combines each sample with the rest value, and
 * Write passes on what has changed. After BeginFade, Show takes the path through ShowFading, which
 * covers every binding and not just those with a track, until the fade's time is up.
 */
#include "engine/figure/pose.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tinted.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using enum AnimatedProperty;

bool IsTransformField(AnimatedProperty property) {
    return property == X || property == Y || property == Rotation || property == ScaleX || property == ScaleY;
}

// Call it only for properties that pass IsTransformField, as the default case takes everything
// else for ScaleY.
float TransformField(const Transform& transform, AnimatedProperty property) {
    switch (property) {
        case X: return transform.localPosition().x;
        case Y: return transform.localPosition().y;
        case Rotation: return transform.localRotation();
        case ScaleX: return transform.localScale().x;
        default: return transform.localScale().y;
    }
}

// Through the setters, so that the transform knows it moved.
void SetTransformField(Transform& transform, AnimatedProperty property, float value) {
    Vec3 position = transform.localPosition();
    Vec3 scale = transform.localScale();
    switch (property) {
        case X: position.x = value; break;
        case Y: position.y = value; break;
        case Rotation: return transform.SetLocalRotation(value);
        case ScaleX: scale.x = value; break;
        default: scale.y = value; break;
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

float* ColorField(Color& color, AnimatedProperty property) {
    switch (property) {
        case Red: return &color.r;
        case Green: return &color.g;
        case Blue: return &color.b;
        default: return &color.a;
    }
}

}  // namespace

Pose::Pose(const AnimatorController& controller, GameObject& root) {
    std::vector<GameObject*> objects;
    for (const std::string& path : controller.objectPaths) {
        // A missing object still takes its place as null, so that the channels' object indices fit
        // this list.
        objects.push_back(path.empty() ? &root : root.FindPath(path));
        if (!objects.back()) Log::Warning("Animator on " + root.Path() + ": no object '" + path + "'");
    }
    bindings_.reserve(controller.channels.size());
    for (const auto& channel : controller.channels) {
        bindings_.push_back(Bind(objects[channel.object], channel.property));
    }
}

// A binding that finds nothing to drive is returned without an owner. It keeps its place in the
// list, and Write does nothing with it.
Pose::Binding Pose::Bind(GameObject* object, AnimatedProperty property) {
    Binding binding;
    binding.property = property;
    if (!object) return binding;

    const bool isPosition = property == X || property == Y;
    if (property == Active) {
        binding.owner = object;
        binding.rest = object->activeSelf() ? 1.0f : 0.0f;
    } else if (auto* rect = isPosition ? object->GetComponent<ui::RectTransform>() : nullptr) {
        // Its transform belongs to the layout, which may not have run yet and follows the screen's size.
        binding.owner = rect;
        binding.target = property == X ? &rect->anchoredPosition.x : &rect->anchoredPosition.y;
    } else if (IsTransformField(property)) {
        binding.owner = object;
        binding.rest = TransformField(object->transform(), property);
    } else if (auto* tinted = object->GetComponent<Tinted>()) {
        // The component is the owner, not its object, because the pointer leads into the component
        // and must not be followed once that is gone.
        binding.owner = dynamic_cast<Component*>(tinted);
        binding.target = ColorField(tinted->color, property);
    } else {
        Log::Warning("Animator: " + object->Path() + " has no colour");
    }
    if (binding.target) binding.rest = *binding.target;
    // A first value equal to the rest value thus writes nothing.
    binding.shown = binding.rest;
    return binding;
}

void Pose::BeginFade(float seconds) {
    isFading_ = true;
    fadeLength_ = seconds;
    fadeTime_ = 0.0f;
    // During a fade, shown is the blended value, so a new fade goes on from there without a jump.
    for (Binding& binding : bindings_) binding.fadeFrom = binding.shown;
}

// Outside a fade, only properties with a track are touched. Those the last clip moved return to
// rest only through a fade, so a change of clip needs BeginFade, even with 0 seconds.
void Pose::Show(const AnimationClip& clip, float time, float secondsPassed) {
    if (isFading_) {
        fadeTime_ += secondsPassed;
        ShowFading(clip, time);
        return;
    }
    for (const auto& track : clip.tracks) {
        Binding& binding = bindings_[track.channel];
        binding.Write(binding.Resolve(track.curve.At(time)));
    }
}

void Pose::ShowFading(const AnimationClip& clip, float time) {
    isFading_ = fadeTime_ < fadeLength_;
    // With a length of 0.2 and 0.05 passed the weight is 0.25, so a value going from 10 to 30
    // shows 15. A length of 0 is never divided by: the fade ends in its first step with weight 1.
    const float weight = isFading_ ? fadeTime_ / fadeLength_ : 1.0f;
    // Rest is the goal for all, and the clip's tracks then replace it where they have a value.
    for (Binding& binding : bindings_) binding.fadeTo = binding.rest;
    for (const auto& track : clip.tracks) {
        Binding& binding = bindings_[track.channel];
        binding.fadeTo = binding.Resolve(track.curve.At(time));
    }
    for (Binding& binding : bindings_) {
        // The active flag takes its new value in the first step of the fade.
        const bool blends = binding.property != Active;
        binding.Write(std::lerp(binding.fadeFrom, binding.fadeTo, blends ? weight : 1.0f));
    }
}

// Movement is relative to the rest pose: an object resting at x 3 with a track value of 0.5 goes
// to 3.5. Scale multiplies, so a mirrored part at -1 stays mirrored: 1.5 gives -1.5. Colours and
// the active flag are taken as they are.
float Pose::Binding::Resolve(float value) const {
    switch (property) {
        case X:
        case Y:
        case Rotation: return rest + value;
        case ScaleX:
        case ScaleY: return rest * value;
        default: return value;
    }
}

void Pose::Binding::Write(float value) {
    // Writing only changes leaves a property to the game's code for as long as no clip moves it.
    if (value == shown) return;
    shown = value;
    // This check must come before the target is used, as that pointer is only good while its owner
    // lives.
    Object* object = owner.get();
    if (!object) return;
    // Without a target the owner is a GameObject, as Bind sets it so for transform fields and the
    // active flag; the casts below depend on that.
    if (target)
        *target = value;
    else if (IsTransformField(property))
        SetTransformField(static_cast<GameObject*>(object)->transform(), property, value);
    else
        static_cast<GameObject*>(object)->SetActive(value != 0.0f);
}

}  // namespace engine
