#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/figure/animator_controller.h"
#include "engine/figure/pose.h"

namespace engine {

// Runs a state machine in scaled game time: it poses the objects below its own, and sends the events of its
// clips to the components of its own object (Component::OnMessage). Parameters read back at once; states
// follow in the next frame step. While disabled or inactive it stands still, and later goes on from there.
class Animator final : public Component {
public:
    using StateBehaviour = std::function<void(Animator&)>;

    // Names a notice that controllers can attach to states; it runs whenever such a state is entered.
    static void RegisterBehaviour(std::string name, StateBehaviour onEnter);

    explicit Animator(std::string_view controllerResource);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // A name the controller does not declare with that kind is logged, and reads as 0 or false.
    void SetInteger(std::string_view name, int value) { Set(name, Kind::Int, value); }
    int GetInteger(std::string_view name) const { return Get(name, Kind::Int); }
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value); }
    bool GetBool(std::string_view name) const { return Get(name, Kind::Bool) != 0; }
    // A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }
    bool IsTriggerSet(std::string_view name) const { return Get(name, Kind::Trigger) != 0; }

    const std::string& CurrentStateName() const { return state().name; }

    float speed = 1.0f;
    // How far into their clip (0..1) looping states begin, so that a crowd does not move as one.
    float loopPhase = 0.0f;

private:
    using Kind = AnimatorController::ParameterKind;
    using Transition = AnimatorController::Transition;

    void Update() override;

    const AnimatorController::State& state() const { return controller_->states[stateIndex_]; }
    std::optional<size_t> FindParameter(std::string_view name, Kind kind) const;
    void Set(std::string_view name, Kind kind, int value);
    int Get(std::string_view name, Kind kind) const;

    bool Allows(const Transition& transition) const;
    bool TakeTransition(bool atEnd);
    void Enter(size_t stateIndex, float fade);
    void Advance(float seconds);
    bool SendDueEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;   // by parameter
    std::optional<Pose> pose_;  // bound in the first frame step, once the objects are in place
    size_t stateIndex_ = 0;
    float time_ = 0.0f;  // within the state's clip
    size_t nextEvent_ = 0;
};

}  // namespace engine
