/*
 * Passes a component's timers, routines and enabled state on to the runtime of its game object.
 * The component keeps no list of its own: it hands itself over as the owner, and cancelling or
 * stopping finds entries by that owner.
 */
#include "engine/core/component.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/runtime.h"

namespace engine {

Component::~Component() {
    // A component that was never attached has no runtime to leave.
    if (gameObject_) gameObject_->runtime_->UnregisterComponent(this);
}

uint32_t Component::KindOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> kinds;
    // Read before the insertion, so new types get 0, 1, 2 in the order they are first asked for; a
    // known type keeps its number.
    const auto next = static_cast<uint32_t>(kinds.size());
    return kinds.try_emplace(type, next).first->second;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

Runtime& Component::runtime() const {
    return *gameObject_->runtime_;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // During destruction only the flag changes, and the runtime is not told.
    if (!destroying_) runtime().SyncEnabled(*this);
}

void Component::Invoke(std::string name, double delay, std::function<void()> fn) {
    Runtime& r = runtime();
    // A negative delay counts as zero. The interval is -1 here, whereas InvokeRepeating passes at
    // least 1e-6.
    r.delayedCalls().Add(*this, std::move(name), r.time().time + std::max(0.0, delay), -1.0, std::move(fn));
}

void Component::InvokeRepeating(std::string name, double first, double every, std::function<void()> fn) {
    Runtime& r = runtime();
    r.delayedCalls().Add(*this, std::move(name), r.time().time + std::max(0.0, first), std::max(every, 1e-6),
                         std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    runtime().delayedCalls().Cancel(*this, name);
}

void Component::CancelInvoke() {
    runtime().delayedCalls().Cancel(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return runtime().delayedCalls().IsPending(*this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Runtime& r = runtime();
    return r.routines().Start(*this, std::move(routine), r.time().frameCount);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // The handle does not keep the state alive; once that is gone, stopping does nothing.
    if (auto s = handle.state.lock()) s->stopped = true;
}

void Component::StopAllRoutines() {
    runtime().routines().Stop(*this);
}

}  // namespace engine
