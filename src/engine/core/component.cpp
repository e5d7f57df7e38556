#include "engine/core/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"

namespace engine {

Component::~Component() {
    if (gameObject_) gameObject_->engine_->UnregisterComponent(this);
}

uint32_t Component::KindOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> kinds;
    const auto next = static_cast<uint32_t>(kinds.size());
    return kinds.try_emplace(type, next).first->second;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

Engine& Component::engine() const {
    return gameObject_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!destroying_) engine().SyncEnabled(*this);
}

void Component::Invoke(std::string name, double delay, std::function<void()> fn) {
    Engine& e = engine();
    Engine::InvokeEntry entry;
    entry.owner = WeakRef<Component>(this);
    entry.name = std::move(name);
    entry.due = e.time_.time + std::max(0.0, delay);
    entry.fn = std::move(fn);
    entry.order = e.invokeOrder_++;
    e.invokes_.push_back(std::move(entry));
}

void Component::InvokeRepeating(std::string name, double first, double every, std::function<void()> fn) {
    Engine& e = engine();
    Engine::InvokeEntry entry;
    entry.owner = WeakRef<Component>(this);
    entry.name = std::move(name);
    entry.due = e.time_.time + std::max(0.0, first);
    entry.every = std::max(every, 1e-6);
    entry.fn = std::move(fn);
    entry.order = e.invokeOrder_++;
    e.invokes_.push_back(std::move(entry));
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& entry : engine().invokes_) {
        if (entry.owner.get() == this && entry.name == name) entry.cancelled = true;
    }
}

void Component::CancelInvoke() {
    for (auto& entry : engine().invokes_) {
        if (entry.owner.get() == this) entry.cancelled = true;
    }
}

bool Component::IsInvoking(std::string_view name) const {
    for (auto& entry : gameObject_->engine().invokes_) {
        if (entry.owner.get() == this && entry.name == name && !entry.cancelled) return true;
    }
    return false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.state.lock()) s->stopped = true;
}

void Component::StopAllRoutines() {
    engine().StopRoutines(*this);
}

}  // namespace engine
