/*
 * Builds an engine from its services and steps it frame by frame. RunFrame polls the backend,
 * passes the screen size to the input, calls Step and presents; without a backend it only steps.
 * Both Step overloads end in the same sequence, so the order of phases is decided in one place.
 * The constructor publishes the instance for Current, and the destructor takes the parts down in
 * stages while that pointer is still set.
 */
#include "engine/app/engine.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/render/backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), runtime_({config_.fixedDeltaTime, config_.realClock}) {
    g_current = this;
    LogHub::SetMainThread(std::this_thread::get_id());
    // Made first, so that they are the last services to go.
    scenes_ = &services().Get<SceneManager>();
    runtime_.SetScenes(scenes_);
    input_ = &services().Get<Input>();
    templates_ = &services().Get<TemplateRegistry>();
    workers_ = std::make_unique<WorkerPool>(config_.workerThreads);
}

Engine::~Engine() {
    // Objects go first, with their destroy steps (the save thread joins in one of them).
    scenes_->UnloadAll();
    runtime_.ProcessDestroys();
    runtime_.routines().Clear();
    runtime_.delayedCalls().Clear();
    workers_.reset();
    // Drained after the workers are gone, so that anything posted while they were being destroyed
    // is still taken.
    mainThread_.Drain();
    LogHub::Dispatch();
    backend_.reset();
    services().Clear();
    runtime_.SetScenes(nullptr);
    // Cleared last, so that Current still works for whatever the steps above run.
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

void Engine::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) input_->SetScreenSize(backend_->ScreenSize());
}

void Engine::Step() {
    Step(runtime_.NextDeltaTime());
}

void Engine::Step(double deltaSeconds) {
    runtime_.AdvanceTime(deltaSeconds);
    input_->BeginFrame();
    scenes_->Step();
    templates_->Step();
    runtime_.RunStarts();
    events().beforeUpdate.Raise();
    runtime_.RunUpdates();
    runtime_.RunDelayedCalls();
    runtime_.RunRoutines();
    // What this frame made starts now, so that it is never drawn half set up.
    runtime_.RunStarts();
    events().afterUpdate.Raise();
    runtime_.RunLateUpdates();
    mainThread_.Drain();
    LogHub::Dispatch();
    runtime_.ProcessDestroys();
    runtime_.EndFrame();
    events().frameEnded.Raise();
}

void Engine::StepFrames(int frames) {
    // A quit requested during a frame lets that frame finish and stops the loop before the next.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Tests the outcome of the last step: with maxFrames at 1 the condition is checked, one frame
    // runs, and it is checked again.
    return condition();
}

bool Engine::RunFrame() {
    if (backend_ && !backend_->PollEvents(*input_)) quitRequested_ = true;
    if (quitRequested_) return false;
    if (backend_) input_->SetScreenSize(backend_->ScreenSize());
    Step();
    if (backend_) backend_->Present();
    // A quit during the step still lets that frame be presented, but the caller already gets
    // false.
    return !quitRequested_;
}

}  // namespace engine
