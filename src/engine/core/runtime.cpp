/*
 * Drives the life of components: it wakes them, reports enabling and disabling, starts and updates
 * them, and destroys them in steps. RegisterComponent puts a component into the registry and both
 * updater lists; TryWake and SyncEnabled then move it along through its flags, and SyncEnabled
 * queues it for RunStarts. Destruction is queued by marking and carried out by ProcessDestroys.
 * Leaving a list only puts a null in its place, so that walks by index stay valid while callbacks
 * change things, and EndFrame closes the holes.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Runtime::Runtime(Clock clock)
    : clock_(std::move(clock)),
      updaters_{.slot = &Component::updateSlot_, .wanted = &Component::wantsUpdate_},
      lateUpdaters_{.slot = &Component::lateUpdateSlot_, .wanted = &Component::wantsLateUpdate_} {
    // Checked before g_current is set, so a failed second construction leaves the first runtime
    // current; the destructor does not run for an object whose constructor threw.
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    if (!clock_.realClock) clock_.realClock = SteadySeconds;
    realStart_ = clock_.realClock();
}

Runtime::~Runtime() {
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() {
    return g_current;
}

// --- time ---------------------------------------------------------------------------------------------

double Runtime::RealNow() const {
    // With a fixed step real time is stepped too, so a run does not depend on the speed of the machine.
    return clock_.fixedDeltaTime ? time_.unscaledTime : clock_.realClock() - realStart_;
}

double Runtime::NextDeltaTime() const {
    if (clock_.fixedDeltaTime) return *clock_.fixedDeltaTime;
    return time_.frameCount == 0 ? 0.0 : RealNow() - time_.realtimeSinceStartup;
}

// The cap and the time scale act on game time only: with a maximumDeltaTime of 0.1 and a timeScale
// of 2, a step of 0.5 adds 0.5 to unscaledTime but 0.2 to time. A negative step counts as 0.
void Runtime::AdvanceTime(double deltaSeconds) {
    deltaSeconds = std::max(0.0, deltaSeconds);
    time_.unscaledDeltaTime = static_cast<float>(deltaSeconds);
    double gameDelta = std::min(deltaSeconds, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDelta);
    time_.unscaledTime += deltaSeconds;
    time_.time += gameDelta;
    // Must follow the change to unscaledTime, which RealNow returns when the step is fixed.
    time_.realtimeSinceStartup = RealNow();
    ++time_.frameCount;
}

// --- components --------------------------------------------------------------------------------------

void Runtime::RegisterComponent(Component* component) {
    component->registryIndex_ = registry_.size();
    registry_.push_back(component);
    ++liveComponents_;
    updaters_.Join(component);
    lateUpdaters_.Join(component);
}

void Runtime::UnregisterComponent(Component* component) {
    // The stored index finds the entry without a search; the comparison turns a second call into a
    // no-op, so liveComponents_ is not lowered twice.
    if (component->registryIndex_ < registry_.size() && registry_[component->registryIndex_] == component) {
        registry_[component->registryIndex_] = nullptr;
        registryDirty_ = true;
        --liveComponents_;
    }
    updaters_.Leave(component);
    lateUpdaters_.Leave(component);
}

void Runtime::Updaters::Join(Component* component) {
    component->*slot = members.size();
    members.push_back(component);
}

void Runtime::Updaters::Leave(Component* component) {
    const size_t index = component->*slot;
    if (index < members.size() && members[index] == component) {
        members[index] = nullptr;
        dirty = true;
    }
}

// Closes the holes in place and keeps the order: [A, null, B] becomes [A, B], with B's slot
// changed from 2 to 1. A member that no longer wants the step is dropped with its old slot
// unchanged, which is why Leave compares the pointer before clearing a place.
void Runtime::Updaters::Compact() {
    size_t out = 0;
    for (Component* component : members) {
        if (!component || !(component->*wanted)) continue;
        component->*slot = out;
        members[out++] = component;
    }
    members.resize(out);
    dirty = false;
}

void Runtime::CompactRegistry() {
    size_t out = 0;
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (!registry_[i]) continue;
        registry_[i]->registryIndex_ = out;
        registry_[out++] = registry_[i];
    }
    registry_.resize(out);
    registryDirty_ = false;
}

void Runtime::TryWake(Component* c) {
    if (c->awoken_ || c->destroying_) return;
    GameObject& go = *c->gameObject_;
    if (!go.activeInHierarchy_ || go.destroying_) return;
    Scene* scene = go.scene();
    if (!scene || !scene->activated()) return;
    if (wakeSuspended_ > 0) {
        // The weak reference lets a component die before the batch closes; TryWake checks its
        // conditions again for those still alive.
        deferredWake_.emplace_back(c);
        return;
    }
    // Set before Awake, so that a callback leading back here cannot wake the component twice.
    c->awoken_ = true;
    Guard("Awake", [&] { c->Awake(); });
    SyncEnabled(*c);
}

// Runs OnEnable or OnDisable when the component's state differs from the one it was last told.
void Runtime::SyncEnabled(Component& c) {
    const bool running = c.awoken_ && !c.destroying_ && c.isActiveAndEnabled();
    if (running == c.enableNotified_) return;
    // Stored before the callback, so a nested change made in OnEnable or OnDisable is compared
    // with the new state.
    c.enableNotified_ = running;
    if (running) {
        // Switching off and on before the first Start can queue a component twice; RunStarts skips
        // the second entry through started_.
        if (!c.started_) pendingStart_.emplace_back(&c);
        Guard("OnEnable", [&] { c.OnEnable(); });
    } else {
        Guard("OnDisable", [&] { c.OnDisable(); });
    }
}

void Runtime::EndWakeBatch() {
    if (--wakeSuspended_ > 0) return;
    // Taken out first, because Awake may open another batch and add to deferredWake_ during this
    // walk.
    auto batch = std::move(deferredWake_);
    deferredWake_.clear();
    for (auto& ref : batch) {
        if (auto* c = ref.get()) TryWake(c);
    }
}

// The walks below go by index because a callback may add components and children.
void Runtime::WakeTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) TryWake(object.components_[i].get());
    for (size_t i = 0; i < object.children_.size(); ++i) WakeTree(*object.children_[i]);
}

// Reads activeInHierarchy_ without setting it, so the flag must already be up to date throughout
// the tree. Children with activeSelf_ off are left out along with their subtrees, since they stay
// inactive whatever the parent does.
void Runtime::ActivationChanged(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!object.activeInHierarchy_) routines_.Stop(c);
        // TryWake handles a first wake including its OnEnable; SyncEnabled is for components that
        // were already awake and finds nothing changed after a fresh wake.
        TryWake(&c);
        SyncEnabled(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        if (object.children_[i]->activeSelf_) ActivationChanged(*object.children_[i]);
    }
}

void Runtime::RunStarts() {
    // A start step may make or enable more components; they join the list and start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        // A component disabled before its turn is dropped, not lost: started_ stays false, so
        // SyncEnabled queues it again on the next enable.
        if (!c || c->started_ || !c->enableNotified_ || c->destroying_ || c->gameObject_->destroying_)
            continue;
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
    pendingStart_.clear();
}

void Runtime::RunUpdates() {
    RunUpdates("Update", updaters_, &Component::Update);
}

void Runtime::RunLateUpdates() {
    RunUpdates("LateUpdate", lateUpdaters_, &Component::LateUpdate);
}

void Runtime::RunUpdates(std::string_view step, Updaters& updaters, void (Component::*update)()) {
    // What this step makes joins the list but waits for the next frame; the list may grow meanwhile.
    const size_t count = updaters.members.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters.members[i];
        if (!c) continue;
        if (!(c->*updaters.wanted)) {
            updaters.dirty = true;
            continue;
        }
        if (!c->started_ || !c->enableNotified_) continue;
        if (c->destroying_ || c->gameObject_->destroying_) continue;
        Guard(step, [&] { (c->*update)(); });
    }
}

void Runtime::EndFrame() {
    routines_.Cleanup();
    if (registryDirty_) CompactRegistry();
    if (updaters_.dirty) updaters_.Compact();
    if (lateUpdaters_.dirty) lateUpdaters_.Compact();
}

// --- destruction --------------------------------------------------------------------------------------

void Runtime::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& child : object.children_) MarkDestroying(*child);
}

void Runtime::QueueDestroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    destroyObjects_.emplace_back(object);
}

void Runtime::QueueDestroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void Runtime::NotifyDestroy(Component& c) {
    if (c.destroyNotified_) return;
    c.destroyNotified_ = true;
    // Set before SyncEnabled, which then sees the component as no longer running and sends
    // OnDisable ahead of OnDestroy.
    c.destroying_ = true;
    routines_.Stop(c);
    SyncEnabled(c);
    if (c.awoken_) Guard("OnDestroy", [&] { c.OnDestroy(); });
    c.connections_.clear();
}

void Runtime::NotifyDestroyTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) NotifyDestroy(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyTree(*object.children_[i]);
}

void Runtime::DestroyImmediate(GameObject* object) {
    MarkDestroying(*object);
    NotifyDestroyTree(*object);
    object->DetachFromOwner().reset();
}

void Runtime::DestroyComponentImmediate(Component* c) {
    NotifyDestroy(*c);
    auto& list = c->gameObject_->components_;
    const auto it = std::ranges::find(list, c, &std::unique_ptr<Component>::get);
    // Ownership leaves the list before the erase, so the component is destructed on return, when
    // the list no longer holds it.
    const auto owned = std::move(*it);
    list.erase(it);
}

void Runtime::ProcessDestroys() {
    // A destroy step may destroy more; run until nothing is left.
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            if (auto* c = ref.get()) DestroyComponentImmediate(c);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            if (auto* o = ref.get()) DestroyImmediate(o);
        }
    }
}

// --- messages and app notices -------------------------------------------------------------------------

bool Runtime::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("SendMessage " + std::string(method) + ": no active object named '" +
                     std::string(objectName) + "'");
        return false;
    }
    // The result tells only that the object was found, not that a component acted on the message.
    target->SendMessage(method, argument);
    return true;
}

void Runtime::ForEachAwakeComponent(std::string_view step, const std::function<void(Component&)>& fn) {
    // The size is read anew each time, so components registered during the walk are reached too if
    // awake by then.
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (auto* c = registry_[i]; c && c->awoken_ && !c->destroying_) Guard(step, [&] { fn(*c); });
    }
}

void Runtime::NotifyFocus(bool focused) {
    ForEachAwakeComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::NotifyPause(bool paused) {
    ForEachAwakeComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    events_.pauseChanged.Raise(paused);
}

void Runtime::NotifyQuit() {
    ForEachAwakeComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    events_.quitting.Raise();
}

}  // namespace engine
