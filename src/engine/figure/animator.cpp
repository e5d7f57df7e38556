/*
 * Plays the states of an animator controller on an object. Each Update first tries the transitions
 * that need not wait for the clip's end, then moves time on, sending due events and following end
 * transitions, and finally shows the pose. Parameters of every kind are ints in values_, at the
 * controller's own indices, and a trigger is one that a transition sets back to 0.
 */
#include "engine/figure/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct StateBehaviours {
    std::map<std::string, Animator::StateBehaviour> byName;
};

void NotifyEntered(Animator& animator, const std::string& behaviour) {
    const auto& known = Service<StateBehaviours>().byName;
    // Names are looked up on entry, so a behaviour has to be registered before a state that names
    // it is entered; an unknown one is logged and skipped.
    if (const auto found = known.find(behaviour); found != known.end()) {
        Guard("state behaviour", [&] { found->second(animator); });
    } else {
        Log::Error("Unknown state behaviour: " + behaviour);
    }
}

}  // namespace

void Animator::RegisterBehaviour(std::string name, StateBehaviour onEnter) {
    Service<StateBehaviours>().byName[std::move(name)] = std::move(onEnter);
}

Animator::Animator(std::string_view controllerResource)
    : Animator(AnimatorController::Load(controllerResource)) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), values_(controller_->parameters.size(), 0) {}

std::optional<size_t> Animator::FindParameter(std::string_view name, Kind kind) const {
    const auto index = controller_->FindParameter(name, kind);
    if (!index) {
        Log::Warning(
            fmt::format("Animator on {}: no parameter '{}' of this kind", gameObject().Path(), name));
    }
    return index;
}

void Animator::Set(std::string_view name, Kind kind, int value) {
    // An unknown name, or one of another kind, warns and changes nothing; Get then answers 0.
    if (const auto index = FindParameter(name, kind)) values_[*index] = value;
}

int Animator::Get(std::string_view name, Kind kind) const {
    const auto index = FindParameter(name, kind);
    return index ? values_[*index] : 0;
}

void Animator::Update() {
    if (!pose_) {
        // The pose must exist before Enter, which begins a fade on it. State 0 is the starting
        // state.
        pose_.emplace(*controller_, gameObject());
        Enter(0, 0.0f);
    }
    TakeTransition(false);
    const float seconds = Time::deltaTime() * std::max(speed, 0.0f);
    // At speed 0 or below, or while game time stands still, transitions are still taken and the
    // pose is still shown.
    if (seconds > 0.0f) Advance(seconds);
    pose_->Show(state().clip, time_, seconds);
}

bool Animator::Allows(const Transition& transition) const {
    // A transition without a from state applies in any state.
    if (transition.from && *transition.from != stateIndex_) return false;
    if (transition.trigger && values_[*transition.trigger] == 0) return false;
    // Conditions hold frame after frame; on their own they would restart their state for ever.
    if (!transition.trigger && transition.to == stateIndex_) return false;
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
        return values_[condition.parameter] == condition.value;
    });
}

bool Animator::TakeTransition(bool atEnd) {
    for (const Transition& transition : controller_->transitions) {
        if (transition.atEnd != atEnd || !Allows(transition)) continue;
        // Cleared before Enter, so a behaviour that sets the same trigger on entry keeps it for a
        // later transition.
        if (transition.trigger) values_[*transition.trigger] = 0;
        Enter(transition.to, transition.fade);
        return true;
    }
    return false;
}

void Animator::Enter(size_t stateIndex, float fade) {
    stateIndex_ = stateIndex;
    const AnimationClip& clip = state().clip;
    // A looping state may start partway: loopPhase 0.25 in a clip of 2 seconds starts at 0.5.
    // Events before that point are skipped, while one exactly there is still sent.
    time_ = state().loop ? Clamp01(loopPhase) * clip.length : 0.0f;
    nextEvent_ = 0;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time < time_) ++nextEvent_;
    pose_->BeginFade(fade);
    for (const std::string& behaviour : state().behaviours) NotifyEntered(*this, behaviour);
}

// Time left over at the end of a clip runs on in the next round or state, so a slow frame loses no event.
void Animator::Advance(float seconds) {
    while (true) {
        const float length = state().clip.length;
        // With a clip of 1.0 seconds, time_ at 0.9 and a step of 0.3, time stops at 1.0, the last
        // events are sent, and 0.2 is left for the next round or state.
        const float leftOver = time_ + seconds - length;
        time_ = std::min(time_ + seconds, length);
        if (!SendDueEvents() || leftOver < 0.0f) return;
        if (!TakeTransition(true)) {
            // A state that does not loop stays at its end, and each later Advance tries the end
            // transitions again.
            if (!state().loop) return;
            time_ = 0.0f;
            nextEvent_ = 0;
        }
        // States without a clip use up no time, and a ring of them would never end.
        if (length == 0.0f) return;
        seconds = leftOver;
    }
}

// False when a receiver has stopped the animator.
bool Animator::SendDueEvents() {
    const auto& events = state().clip.events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
        // The index moves on before the message goes out, so an event whose receiver stops the
        // animator is not sent again on resuming.
        const auto& event = events[nextEvent_++];
        gameObject().SendMessage(event.method, event.argument);
        if (!isActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace engine
