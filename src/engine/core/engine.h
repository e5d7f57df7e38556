#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace engine {

struct EngineConfig {
    // A fixed frame step in seconds (tests, --headless, --dt); empty: the real clock.
    std::optional<double> fixedDeltaTime = 1.0 / 60.0;
    // Seconds since an arbitrary start; defaults to the steady clock.
    std::function<double()> realClock;
    int workerThreads = 2;
};

// Where the engine's systems (pointer events, layout, audio, the preference store) hook into the frame.
struct EngineEvents {
    Signal<> beforeUpdate;      // this frame's touches are known and new components have started
    Signal<> afterUpdate;       // after Update, delayed calls and routines; before LateUpdate
    Signal<> frameEnded;        // the scene is final for this frame; it is drawn next
    Signal<> sceneChanged;      // a new scene has woken
    Signal<bool> pauseChanged;  // true: the app went to the background
    Signal<> quitting;
};

// One running game: scenes, objects, components and their frame steps, delayed calls, routines, time and
// input. One engine exists at a time; Engine::Current reaches it, and a test makes its own.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame: advances time, runs loading, Start, Update, delayed calls, routines, LateUpdate, posted
    // main-thread work and log delivery, then the deferred destroys.
    void Step();
    void Step(double deltaSeconds);
    void StepFrames(int frames);
    // Steps frames until the condition holds or maxFrames ran; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // With a backend: polls events, steps, presents. False once quit was asked for.
    bool RunFrame();

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    double RealNow() const;
    Input& input() { return input_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return templates_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    EngineEvents& events() { return events_; }
    ServiceRegistry& services() { return services_; }
    WorkerPool& workers() { return *workers_; }

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }

    // Calls OnMessage(method, argument) on every component of the first active object with that name.
    // False (with a warning) when there is none.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Components attached while a wake batch is open wake together when the last batch closes.
    class WakeBatch {
    public:
        explicit WakeBatch(Engine& engine) : engine_(engine) { ++engine_.wakeSuspended_; }
        ~WakeBatch() { engine_.EndWakeBatch(); }
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        Engine& engine_;
    };

    size_t componentCount() const { return liveComponents_; }
    size_t routineCount() const;
    size_t pendingInvokeCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class TemplateRegistry;

    struct InvokeEntry {
        WeakRef<Component> owner;
        std::string name;
        double due = 0.0;
        double every = -1.0;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
        unsigned long long order = 0;
    };
    struct RoutineEntry {
        std::shared_ptr<RoutineState> state;
        Routine top;
        WeakRef<Component> host;
        bool finished = false;
    };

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
    void ProcessDestroys();
    void RunStarts();
    void RunUpdates(std::string_view step, bool Component::*wanted, void (Component::*update)());
    void RunInvokes();
    void RunRoutines();
    void CleanupRoutines();
    void CompactRegistry();

    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutines(const Component& host);
    void ResumeRoutine(RoutineEntry& entry);

    EngineConfig config_;
    TimeState time_;
    double realStart_ = 0.0;
    EngineEvents events_;
    ServiceRegistry services_;
    Input input_;
    std::unique_ptr<SceneManager> scenes_;
    TemplateRegistry templates_;
    MainThreadQueue mainThread_;
    std::unique_ptr<WorkerPool> workers_;
    std::unique_ptr<RenderBackend> backend_;
    bool quitRequested_ = false;

    std::vector<Component*> registry_;
    size_t liveComponents_ = 0;
    bool registryDirty_ = false;
    std::vector<WeakRef<Component>> pendingStart_;
    std::vector<WeakRef<Component>> deferredWake_;
    int wakeSuspended_ = 0;
    std::vector<WeakRef<GameObject>> destroyObjects_;
    std::vector<WeakRef<Component>> destroyComponents_;
    std::vector<InvokeEntry> invokes_;
    unsigned long long invokeOrder_ = 0;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
};

}  // namespace engine
