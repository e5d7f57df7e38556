/*
 * Runs the game one frame at a time and carries components from waking to destruction. Step
 * advances the clocks, then runs its phases in a fixed order that the rest relies on: starts
 * before updates, destroys after LateUpdate, and cleanup of routines and the registry once no walk
 * is under way. Callbacks may add, disable or destroy things in mid-walk, so the lists are walked
 * by index, hold weak references or leave holes, and removal is mostly a flag that a later phase
 * acts on.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    // Set before the members below are built, so code they run can already reach Engine::Current.
    g_current = this;
    if (!config_.realClock) config_.realClock = SteadySeconds;
    // RealNow subtracts this start, so real time counts from zero whatever the clock's own origin
    // is.
    realStart_ = config_.realClock();
    LogHub::SetMainThread(std::this_thread::get_id());
    scenes_ = std::make_unique<SceneManager>(*this);
    workers_ = std::make_unique<WorkerPool>(config_.workerThreads);
}

Engine::~Engine() {
    // Objects go first, with their destroy steps (the save thread joins in one of them).
    scenes_->UnloadAll();
    ProcessDestroys();
    routines_.clear();
    invokes_.clear();
    // The workers go before the last Drain, so work posted to the main thread up to then still
    // runs, and the log lines it writes are delivered by the Dispatch after it.
    workers_.reset();
    mainThread_.Drain();
    LogHub::Dispatch();
    backend_.reset();
    services_.Clear();
    scenes_.reset();
    // Cleared last: destroy callbacks and member teardown above may still call Engine::Current.
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

double Engine::RealNow() const {
    // With a fixed step real time is stepped too, so a run does not depend on the speed of the machine.
    return config_.fixedDeltaTime ? time_.unscaledTime : config_.realClock() - realStart_;
}

void Engine::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) input_.SetScreenSize(backend_->ScreenSize());
}

void Engine::Step() {
    if (config_.fixedDeltaTime) {
        Step(*config_.fixedDeltaTime);
        return;
    }
    double now = RealNow();
    double last = time_.realtimeSinceStartup;
    // The first frame has no predecessor, so it gets a zero delta instead of the time spent
    // between construction and the first step.
    Step(time_.frameCount == 0 ? 0.0 : now - last);
}

void Engine::Step(double deltaSeconds) {
    deltaSeconds = std::max(0.0, deltaSeconds);
    time_.unscaledDeltaTime = static_cast<float>(deltaSeconds);
    // The cap applies before the scale and to game time alone. With a maximum of 0.1 and a scale
    // of 2, a frame of 0.5 s moves game time by 0.2 s and unscaled time by the full 0.5 s.
    double gameDelta = std::min(deltaSeconds, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDelta);
    time_.unscaledTime += deltaSeconds;
    time_.time += gameDelta;
    // Must follow the unscaledTime update, which is what RealNow returns under a fixed step.
    time_.realtimeSinceStartup = RealNow();
    // Counted before any phase runs, so a routine resumed during this frame carries this frame's
    // number and RunRoutines will not resume it twice.
    ++time_.frameCount;

    input_.BeginFrame();
    scenes_->Step();
    templates_.Step();
    RunStarts();
    events_.beforeUpdate.Raise();
    RunUpdates("Update", &Component::wantsUpdate_, &Component::Update);
    RunInvokes();
    RunRoutines();
    // What this frame made starts now, so that it is never drawn half set up.
    RunStarts();
    events_.afterUpdate.Raise();
    // A component started by the second RunStarts gets its first LateUpdate here, but its first
    // Update only in the next frame.
    RunUpdates("LateUpdate", &Component::wantsLateUpdate_, &Component::LateUpdate);
    mainThread_.Drain();
    LogHub::Dispatch();
    // Objects and components queued for destruction during the frame stay allocated until here, so
    // pointers to them held by the phases above remain valid.
    ProcessDestroys();
    CleanupRoutines();
    if (registryDirty_) CompactRegistry();
    events_.frameEnded.Raise();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

// The condition is tested before each frame and once more after the last, so a maxFrames of zero
// still tests it once without stepping.
bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool Engine::RunFrame() {
    if (backend_ && !backend_->PollEvents(*this)) quitRequested_ = true;
    if (quitRequested_) return false;
    if (backend_) input_.SetScreenSize(backend_->ScreenSize());
    Step();
    // A quit requested during Step still lets this frame be presented; the return value then ends
    // the loop.
    if (backend_) backend_->Present(*this);
    return !quitRequested_;
}

// --- components --------------------------------------------------------------------------------------

void Engine::RegisterComponent(Component* component) {
    component->registryIndex_ = registry_.size();
    registry_.push_back(component);
    ++liveComponents_;
}

void Engine::UnregisterComponent(Component* component) {
    // The default index of -1 fails the range test, and a slot that no longer holds this component
    // fails the second, so unregistering twice does not lower the count twice.
    if (component->registryIndex_ < registry_.size() && registry_[component->registryIndex_] == component) {
        // A hole is left instead of erasing, because a walk over registry_ may be running and
        // erasing would shift the components it has yet to visit.
        registry_[component->registryIndex_] = nullptr;
        registryDirty_ = true;
        --liveComponents_;
    }
}

// Closes the holes while keeping the order: [A, null, B] becomes [A, B], and B's stored index goes
// from 2 to 1. Moving entries would make a running walk skip some, so Step calls this after its
// walks.
void Engine::CompactRegistry() {
    size_t out = 0;
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (!registry_[i]) continue;
        registry_[i]->registryIndex_ = out;
        registry_[out++] = registry_[i];
    }
    registry_.resize(out);
    registryDirty_ = false;
}

// Safe to call repeatedly: a component that is not ready is left untouched, and a later activation
// or wake walk tries it again. Only one that passes every test is marked awake, and that happens
// once.
void Engine::TryWake(Component* c) {
    if (c->awoken_ || c->destroying_) return;
    GameObject& go = *c->gameObject_;
    if (!go.activeInHierarchy_ || go.destroying_) return;
    Scene* scene = go.scene();
    if (!scene || !scene->activated_) return;
    if (wakeSuspended_ > 0) {
        deferredWake_.emplace_back(c);
        return;
    }
    // Set before the callback, so that an Awake which leads back here does not run again.
    c->awoken_ = true;
    Guard("Awake", [&] { c->Awake(); });
    // Awake may have disabled the component or its object; the state is read afresh here, and
    // OnEnable is then left out.
    SyncEnabled(*c);
}

// Runs OnEnable or OnDisable when the component's state differs from the one it was last told.
void Engine::SyncEnabled(Component& c) {
    const bool running = c.awoken_ && !c.destroying_ && c.isActiveAndEnabled();
    if (running == c.enableNotified_) return;
    // Recorded before the callback, so a change of state made inside OnEnable is seen as a new
    // difference and gets its OnDisable.
    c.enableNotified_ = running;
    if (running) {
        // Switching off and on before Start can queue a component twice; RunStarts skips the
        // second entry through started_.
        if (!c.started_) pendingStart_.emplace_back(&c);
        Guard("OnEnable", [&] { c.OnEnable(); });
    } else {
        Guard("OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::EndWakeBatch() {
    if (--wakeSuspended_ > 0) return;
    // The batch is moved out first, since an Awake may open another batch and refill
    // deferredWake_.
    auto batch = std::move(deferredWake_);
    deferredWake_.clear();
    for (auto& ref : batch) {
        if (auto* c = ref.get()) TryWake(c);
    }
}

// The walks below go by index because a callback may add components and children.
void Engine::WakeTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) TryWake(object.components_[i].get());
    for (size_t i = 0; i < object.children_.size(); ++i) WakeTree(*object.children_[i]);
}

// Expects activeInHierarchy_ to hold the new value already. Children that are switched off
// themselves are passed over with their subtrees, as they are inactive either way.
void Engine::ActivationChanged(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroying_) continue;
        if (!object.activeInHierarchy_) StopRoutines(c);
        TryWake(&c);
        // For a component woken just now this finds nothing to do; for one awake earlier it
        // delivers the OnEnable or OnDisable.
        SyncEnabled(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        if (object.children_[i]->activeSelf_) ActivationChanged(*object.children_[i]);
    }
}

void Engine::RunStarts() {
    // A start step may make or enable more components; they join the list and start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->enableNotified_ || c->destroying_ || c->gameObject_->destroying_)
            continue;
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
    // Entries skipped because the component was disabled are dropped too; SyncEnabled queues it
    // again when it is next enabled.
    pendingStart_.clear();
}

void Engine::RunUpdates(std::string_view step, bool Component::*wanted, void (Component::*update)()) {
    // The count is fixed up front, so components attached during this pass wait for a later one.
    const size_t count = registry_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        // The flag named by wanted is cleared by the base class's empty Update or LateUpdate, so a
        // component that overrides neither costs one call each and then just this test.
        if (!c || !(c->*wanted) || !c->started_ || !c->enableNotified_) continue;
        if (c->destroying_ || c->gameObject_->destroying_) continue;
        Guard(step, [&] { (c->*update)(); });
    }
}

// --- delayed calls ------------------------------------------------------------------------------------

void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = time_.time;
    // Due calls in the order they fall due; calls added while firing wait for a later frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
        return invokes_[a].order < invokes_[b].order;
    });
    std::vector<unsigned long long> orders;
    orders.reserve(due.size());
    for (size_t i : due) orders.push_back(invokes_[i].order);
    for (auto order : orders) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [&](const InvokeEntry& e) { return e.order == order; });
        // An earlier callback in this same pass may have cancelled the call.
        if (it == invokes_.end() || it->cancelled) continue;
        Component* owner = it->owner.get();
        if (!owner || owner->destroying_ || owner->gameObject_->destroying_) {
            it->cancelled = true;
            continue;
        }
        auto fn = it->fn;  // the entry may move while it runs
        if (it->every < 0.0) {
            it->cancelled = true;
        } else {
            it->due += it->every;
            // A repeat fires at most once per frame. With due 2.0, every 1.0 and now 5.5, the next
            // time of 3.0 has passed, so it becomes 6.5.
            if (it->due <= now) it->due = now + it->every;
        }
        Guard("Invoke", [&] { fn(); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

size_t Engine::pendingInvokeCount() const {
    size_t n = 0;
    for (auto& e : invokes_) n += (!e.cancelled && e.owner) ? 1 : 0;
    return n;
}

// --- routines -----------------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (!host.gameObject_->activeInHierarchy_ || host.destroying_) {
        Log::Warning("Routine couldn't be started because the game object '" + host.gameObject_->name() +
                     "' is inactive.");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->state = std::make_shared<RoutineState>();
    entry->host = WeakRef<Component>(&host);
    // The coroutine, the entry and the returned handle share one state, which outlives the entry
    // for as long as the caller keeps the handle.
    routine.handle().promise().state = entry->state;
    entry->state->leaf = routine.handle();
    entry->top = std::move(routine);
    RoutineHandle handle{entry->state};
    RoutineEntry* raw = entry.get();
    // Listed before its first run, so that stopping the host's routines from inside it finds this
    // one. raw stays valid if the routine starts others, because the vector holds pointers and
    // growth does not move the entries.
    routines_.push_back(std::move(entry));
    ResumeRoutine(*raw);
    return handle;
}

void Engine::ResumeRoutine(RoutineEntry& entry) {
    entry.state->lastResumedFrame = time_.frameCount;
    // Cleared before resuming; doing it afterwards would wipe out the wait the routine has just
    // asked for.
    entry.state->wait = RoutineWait{};
    entry.state->leaf.resume();
    // The resume goes to the leaf, but the end is read from the outermost coroutine. An error it
    // stored is logged here instead of being thrown into the frame loop.
    if (entry.top.done()) {
        entry.finished = true;
        if (auto error = entry.top.handle().promise().error) LogEscapedException("routine", error);
    }
}

void Engine::StopRoutines(const Component& host) {
    for (auto& e : routines_) {
        // Only flagged, because the caller may be running inside one of these routines, whose
        // frame must survive until it suspends.
        if (e->host.get() == &host) e->state->stopped = true;
    }
}

void Engine::RunRoutines() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished || e->state->stopped) continue;
        Component* host = e->host.get();
        if (!host || host->destroying_ || host->gameObject_->destroying_) {
            e->state->stopped = true;
            continue;
        }
        // Catches routines started earlier in this frame, and those appended during this walk,
        // which have already run to their first wait.
        if (e->state->lastResumedFrame == time_.frameCount) continue;
        auto& wait = e->state->wait;
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame: ready = true; break;
            case RoutineWait::Kind::GameTime: ready = time_.time >= wait.until; break;
            case RoutineWait::Kind::RealTime: ready = time_.unscaledTime >= wait.until; break;
            case RoutineWait::Kind::Condition:
                if (!Guard("routine condition", [&] { ready = wait.condition(); })) e->state->stopped = true;
                break;
        }
        // stopped is tested again because the condition itself may have stopped the routine.
        if (ready && !e->state->stopped) ResumeRoutine(*e);
    }
}

void Engine::CleanupRoutines() {
    // Frames are destroyed here, never while one of them runs.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        return e->finished || e->state->stopped || !e->host || e->host->IsDestroying();
    });
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_) n += (!e->finished && !e->state->stopped && e->host) ? 1 : 0;
    return n;
}

// --- destruction --------------------------------------------------------------------------------------

void Engine::MarkDestroying(GameObject& object) {
    // The whole subtree is marked at once, so a later request to destroy a descendant is ignored
    // and only the root is queued.
    object.destroying_ = true;
    for (auto& child : object.children_) MarkDestroying(*child);
}

void Engine::QueueDestroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    destroyObjects_.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void Engine::NotifyDestroy(Component& c) {
    if (c.destroyNotified_) return;
    c.destroyNotified_ = true;
    // Set before SyncEnabled, which then sees the component as not running and sends the OnDisable
    // still owed. OnDestroy follows, only for a component that was awake, and its tracked
    // connections are held until after that.
    c.destroying_ = true;
    StopRoutines(c);
    SyncEnabled(c);
    if (c.awoken_) Guard("OnDestroy", [&] { c.OnDestroy(); });
    c.connections_.clear();
}

void Engine::NotifyDestroyTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) NotifyDestroy(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyTree(*object.children_[i]);
}

void Engine::DestroyImmediate(GameObject* object) {
    MarkDestroying(*object);
    // Every component in the tree is notified before anything is freed, so an OnDestroy can still
    // reach its parent, siblings and children.
    NotifyDestroyTree(*object);
    object->DetachFromOwner().reset();
}

void Engine::DestroyComponentImmediate(Component* c) {
    NotifyDestroy(*c);
    auto& list = c->gameObject_->components_;
    const auto it = std::ranges::find(list, c, &std::unique_ptr<Component>::get);
    // Ownership is taken out before the erase, so the component is deleted when the function
    // returns, with the list already consistent. The search comes after NotifyDestroy because
    // callbacks may have changed the list.
    const auto owned = std::move(*it);
    list.erase(it);
}

void Engine::ProcessDestroys() {
    // A destroy step may destroy more; run until nothing is left.
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            // The reference is empty if an earlier destroy in this pass already took the component
            // with it.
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

bool Engine::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("SendMessage " + std::string(method) + ": no active object named '" +
                     std::string(objectName) + "'");
        return false;
    }
    target->SendMessage(method, argument);
    return true;
}

void Engine::ForEachAwakeComponent(std::string_view step, const std::function<void(Component&)>& fn) {
    // The size is read again on each turn, so components attached by a callback are visited too if
    // they are awake by then.
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (auto* c = registry_[i]; c && c->awoken_ && !c->destroying_) Guard(step, [&] { fn(*c); });
    }
}

void Engine::NotifyFocus(bool focused) {
    ForEachAwakeComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::NotifyPause(bool paused) {
    ForEachAwakeComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    events_.pauseChanged.Raise(paused);
}

void Engine::NotifyQuit() {
    ForEachAwakeComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    events_.quitting.Raise();
}

// --- awaitables that read the clock ---------------------------------------------------------------------

detail::WaitAwaiter WaitForSeconds(double seconds) {
    // Ready on the first frame at or past the stored time: 0.5 s asked for at 12.0 waits until
    // 12.5. The wait stands still while timeScale is zero.
    return {RoutineWait{RoutineWait::Kind::GameTime, Engine::Current().time().time + seconds, {}}};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    // Measured on unscaledTime, so neither timeScale nor the cap on long frames stretches it.
    return {RoutineWait{RoutineWait::Kind::RealTime, Engine::Current().time().unscaledTime + seconds, {}}};
}

}  // namespace engine
