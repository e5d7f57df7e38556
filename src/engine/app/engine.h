#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"

namespace engine {

class Input;
class RenderBackend;
class SceneManager;
class TemplateRegistry;
class WorkerPool;

struct EngineConfig {
    // A fixed frame step in seconds (tests, --headless, --dt); empty: the real clock.
    std::optional<double> fixedDeltaTime = 1.0 / 60.0;
    // Seconds since an arbitrary start; defaults to the steady clock.
    std::function<double()> realClock;
    int workerThreads = 2;
};

// One running game: it puts together the runtime that objects live by, input, scenes, templates, main-thread
// work, workers and a backend, and steps them frame by frame. One engine exists at a time; Engine::Current
// reaches it, and a test makes its own. The modules below it never need it: each reaches the others through
// Runtime::Current or its own Current.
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

    Runtime& runtime() { return runtime_; }
    TimeState& time() { return runtime_.time(); }
    const TimeState& time() const { return runtime_.time(); }
    double RealNow() const { return runtime_.RealNow(); }
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return *templates_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    EngineEvents& events() { return runtime_.events(); }
    ServiceRegistry& services() { return runtime_.services(); }
    WorkerPool& workers() { return *workers_; }

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }

    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {}) {
        return runtime_.SendMessage(objectName, method, argument);
    }
    void NotifyFocus(bool focused) { runtime_.NotifyFocus(focused); }
    void NotifyPause(bool paused) { runtime_.NotifyPause(paused); }
    void NotifyQuit() { runtime_.NotifyQuit(); }

    size_t componentCount() const { return runtime_.componentCount(); }
    size_t routineCount() const { return runtime_.routines().count(); }
    size_t pendingInvokeCount() const { return runtime_.delayedCalls().pendingCount(); }

private:
    EngineConfig config_;
    Runtime runtime_;
    Input* input_ = nullptr;
    SceneManager* scenes_ = nullptr;
    TemplateRegistry* templates_ = nullptr;
    MainThreadQueue mainThread_;
    std::unique_ptr<WorkerPool> workers_;
    std::unique_ptr<RenderBackend> backend_;
    bool quitRequested_ = false;
};

}  // namespace engine
