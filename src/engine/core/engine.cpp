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

std::vector<WeakRef<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<WeakRef<Component>> out;
    out.reserve(components.size());
    for (auto& c : components) out.emplace_back(c.get());
    return out;
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    if (!config_.realClock) config_.realClock = SteadySeconds;
    realStart_ = config_.realClock();
    LogHub::SetMainThread(std::this_thread::get_id());
    scenes_ = std::make_unique<SceneManager>(*this);
    workers_ = std::make_unique<WorkerPool>(config_.workerThreads);
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Objects go first, with their destroy steps (the save thread joins in one of them).
    scenes_->UnloadAll();
    ProcessDestroys();
    routines_.clear();
    invokes_.clear();
    workers_.reset();
    mainThread_.Drain();
    LogHub::Dispatch();
    scenes_.reset();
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
    return config_.realClock() - realStart_;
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
    Step(time_.frameCount == 0 ? 0.0 : now - last);
}

void Engine::Step(double deltaSeconds) {
    deltaSeconds = std::max(0.0, deltaSeconds);
    time_.unscaledDeltaTime = static_cast<float>(deltaSeconds);
    double gameDelta = std::min(deltaSeconds, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(gameDelta);
    time_.unscaledTime += deltaSeconds;
    time_.time += gameDelta;
    time_.realtimeSinceStartup = config_.fixedDeltaTime ? time_.unscaledTime : RealNow();
    ++time_.frameCount;

    input_.BeginFrame();
    scenes_->Step();
    templates_.Step();
    RunStarts();
    RunUpdates(false);
    RunInvokes();
    RunRoutines();
    RunUpdates(true);
    mainThread_.Drain();
    LogHub::Dispatch();
    ProcessDestroys();
    CleanupRoutines();
    if (registryDirty_) CompactRegistry();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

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
    if (backend_) backend_->Present(*this);
    return !quitRequested_;
}

// --- components --------------------------------------------------------------------------------------

void Engine::RegisterComponent(Component* component) {
    component->registryIndex_ = registry_.size();
    registry_.push_back(component);
    ++liveComponents_;
    pendingStart_.emplace_back(component);
}

void Engine::UnregisterComponent(Component* component) {
    if (component->registryIndex_ < registry_.size() && registry_[component->registryIndex_] == component) {
        registry_[component->registryIndex_] = nullptr;
        registryDirty_ = true;
        --liveComponents_;
    }
}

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
    WeakRef<Component> ref(c);
    c->awoken_ = true;
    Guard("Awake", [&] { c->Awake(); });
    if (ref && c->enabled_ && !c->enableNotified_ && go.activeInHierarchy_ && !c->destroying_) {
        c->enableNotified_ = true;
        Guard("OnEnable", [&] { c->OnEnable(); });
    }
}

void Engine::EndWakeBatch() {
    if (--wakeSuspended_ > 0) return;
    auto batch = std::move(deferredWake_);
    deferredWake_.clear();
    for (auto& ref : batch) {
        if (auto* c = ref.get()) TryWake(c);
    }
}

void Engine::WakeTree(GameObject& object) {
    WeakRef<GameObject> ref(&object);
    auto components = object.components_.size();
    for (size_t i = 0; i < components && ref; ++i) TryWake(object.components_[i].get());
    if (!ref) return;
    for (size_t i = 0; i < object.children_.size(); ++i) WakeTree(*object.children_[i]);
}

void Engine::ActivationChanged(GameObject& object, bool nowActive) {
    // Snapshot: a handler may add components.
    auto list = Snapshot(object.components_);
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                TryWake(c);
            } else if (c->enabled_ && !c->enableNotified_) {
                c->enableNotified_ = true;
                Guard("OnEnable", [&] { c->OnEnable(); });
            }
        } else {
            StopRoutines(*c);
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                Guard("OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<WeakRef<Component>> keep;
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled() || c->destroying_) {
            keep.push_back(ref);
            continue;
        }
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
    // Components registered during these starts were appended to pendingStart_ meanwhile.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(keep);
}

void Engine::RunUpdates(bool late) {
    size_t count = registry_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (!c || !c->started_ || c->destroying_ || !c->enabled_) continue;
        const GameObject& go = *c->gameObject_;
        if (!go.activeInHierarchy_ || go.destroying_) continue;
        if (late) {
            Guard("LateUpdate", [c] { c->LateUpdate(); });
        } else {
            Guard("Update", [c] { c->Update(); });
        }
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
    routine.handle().promise().state = entry->state;
    entry->state->leaf = routine.handle();
    entry->top = std::move(routine);
    RoutineHandle handle{entry->state};
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    ResumeRoutine(*raw);
    return handle;
}

void Engine::ResumeRoutine(RoutineEntry& entry) {
    entry.state->lastResumedFrame = time_.frameCount;
    entry.state->wait = RoutineWait{};
    entry.state->leaf.resume();
    if (entry.top.done()) {
        entry.finished = true;
        if (auto error = entry.top.handle().promise().error) LogEscapedException("routine", error);
    }
}

void Engine::StopRoutines(const Component& host) {
    for (auto& e : routines_) {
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

void Engine::NotifyDestroyTree(GameObject& object) {
    auto list = Snapshot(object.components_);
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c) continue;
        c->destroying_ = true;
        StopRoutines(*c);
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            Guard("OnDisable", [&] { c->OnDisable(); });
        }
    }
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || c->destroyNotified_) continue;
        c->destroyNotified_ = true;
        if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
        c->connections_.clear();
    }
    for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyTree(*object.children_[i]);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    WeakRef<GameObject> ref(object);
    MarkDestroying(*object);
    NotifyDestroyTree(*object);
    if (!ref) return;
    auto owned = object->DetachFromOwner();
    owned.reset();
}

void Engine::DestroyComponentImmediate(Component* c) {
    WeakRef<Component> ref(c);
    c->destroying_ = true;
    StopRoutines(*c);
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        Guard("OnDisable", [&] { c->OnDisable(); });
    }
    if (ref && !c->destroyNotified_) {
        c->destroyNotified_ = true;
        if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
    }
    if (!ref) return;
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
}

void Engine::ProcessDestroys() {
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

bool Engine::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("SendMessage " + std::string(method) + ": no active object named '" +
                     std::string(objectName) + "'");
        return false;
    }
    auto list = Snapshot(target->components_);
    for (auto& ref : list) {
        if (auto* c = ref.get(); c && !c->destroying_)
            Guard("OnMessage", [&] { c->OnMessage(method, argument); });
    }
    return true;
}

void Engine::ForEachAwakeComponent(std::string_view step, const std::function<void(Component&)>& fn) {
    for (size_t i = 0; i < registry_.size(); ++i) {
        if (auto* c = registry_[i]; c && c->awoken_ && !c->destroying_) Guard(step, [&] { fn(*c); });
    }
}

void Engine::NotifyFocus(bool focused) {
    ForEachAwakeComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::NotifyPause(bool paused) {
    ForEachAwakeComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    ForEachAwakeComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// --- awaitables that read the clock ---------------------------------------------------------------------

detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameTime, Engine::Current().time().time + seconds, {}}};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealTime, Engine::Current().time().unscaledTime + seconds, {}}};
}

}  // namespace engine
