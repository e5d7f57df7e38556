#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/handle.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;
class SceneSet;

// Where the engine's systems (pointer events, layout, audio, the preference store) hook into the frame.
struct EngineEvents {
    Signal<> beforeUpdate;      // this frame's touches are known and new components have started
    Signal<> afterUpdate;       // after Update, delayed calls and routines; before LateUpdate
    Signal<> frameEnded;        // the scene is final for this frame; it is drawn next
    Signal<> sceneChanged;      // a new scene has woken
    Signal<bool> pauseChanged;  // true: the app went to the background
    Signal<> quitting;
};

// What objects and components live by while an engine runs: the life steps of every component (Awake,
// OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy), their delayed calls and routines, the clock,
// the services and the frame's hook points. The engine makes one and steps it; Runtime::Current reaches
// it, so that nothing below the engine needs the engine itself.
class Runtime {
public:
    struct Clock {
        // A fixed frame step in seconds; empty: the real clock.
        std::optional<double> fixedDeltaTime;
        // Seconds since an arbitrary start.
        std::function<double()> realClock;
    };

    explicit Runtime(Clock clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    double RealNow() const;
    // The step the next frame takes: the fixed one, or the real time since the last frame.
    double NextDeltaTime() const;
    void AdvanceTime(double deltaSeconds);

    EngineEvents& events() { return events_; }
    ServiceRegistry& services() { return services_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    const DelayedCalls& delayedCalls() const { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }
    const RoutineScheduler& routines() const { return routines_; }
    // The scenes the objects live in; set by whoever keeps them, before the first object is made.
    SceneSet& scenes() const { return *scenes_; }
    void SetScenes(SceneSet* scenes) { scenes_ = scenes; }

    // The steps of one frame, run by the engine in this order with its own work between them.
    void RunStarts();
    void RunUpdates();
    void RunDelayedCalls() { delayedCalls_.Run(time_.time); }
    void RunRoutines() { routines_.Run(time_); }
    void RunLateUpdates();
    // Destroys what was marked for it, and whatever the destroy steps mark in turn.
    void ProcessDestroys();
    void EndFrame();

    // Calls OnMessage(method, argument) on every component of the first active object with that name.
    // False (with a warning) when there is none.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Components attached while a wake batch is open wake together when the last batch closes.
    class WakeBatch {
    public:
        explicit WakeBatch(Runtime& runtime) : runtime_(runtime) { ++runtime_.wakeSuspended_; }
        ~WakeBatch() { runtime_.EndWakeBatch(); }
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        Runtime& runtime_;
    };

    size_t componentCount() const { return liveComponents_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void TryWake(Component* component);
    void EndWakeBatch();
    void WakeTree(GameObject& object);
    void ActivationChanged(GameObject& object);
    void SyncEnabled(Component& component);
    void NotifyDestroy(Component& component);
    static void MarkDestroying(GameObject& object);
    void ForEachAwakeComponent(std::string_view step, const std::function<void(Component&)>& fn);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyComponentImmediate(Component* component);
    void NotifyDestroyTree(GameObject& object);
    // The components that may still want one step, in the order they were made, with each one's place in it.
    // One leaves when its step turns out to do nothing, so a frame walks those that update, not all there
    // are.
    struct Updaters {
        std::vector<Component*> members;
        size_t Component::*slot;
        bool Component::*wanted;
        bool dirty = false;

        void Join(Component* component);
        void Leave(Component* component);
        void Compact();
    };

    void RunUpdates(std::string_view step, Updaters& updaters, void (Component::*update)());
    void CompactRegistry();

    Clock clock_;
    TimeState time_;
    double realStart_ = 0.0;
    EngineEvents events_;
    ServiceRegistry services_;
    DelayedCalls delayedCalls_;
    RoutineScheduler routines_;
    SceneSet* scenes_ = nullptr;

    std::vector<Component*> registry_;
    size_t liveComponents_ = 0;
    bool registryDirty_ = false;
    Updaters updaters_;
    Updaters lateUpdaters_;
    std::vector<WeakRef<Component>> pendingStart_;
    std::vector<WeakRef<Component>> deferredWake_;
    int wakeSuspended_ = 0;
    std::vector<WeakRef<GameObject>> destroyObjects_;
    std::vector<WeakRef<Component>> destroyComponents_;
};

}  // namespace engine
