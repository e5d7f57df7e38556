/*
 * Runs each test on an engine of its own and replaces that engine when a test restarts the game.
 * TestEngine forwards to whatever engine_ holds at the time of the call, so the same handle
 * reaches the new engine after a restart. The folder, clock and preference store belong to the
 * fixture, not the engine, which is how saved state outlives a restart.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/app/engine.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/null_backend.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::LogHub::Dispatch();  // what earlier tests logged is not ours
    connection_ = engine::LogHub::Subscribe([this](const engine::LogMessage& m) { messages_.push_back(m); });
}

int LogCapture::Count(engine::LogType type, std::string_view part) {
    int n = 0;
    // messages() dispatches first, so entries still waiting in the hub are counted too. An empty
    // part matches every text, but the type must always be equal.
    for (auto& m : messages()) {
        if (m.type == type && (part.empty() || m.text.find(part) != std::string::npos)) ++n;
    }
    return n;
}

void EngineDeleter::operator()(engine::Engine* engine) const {
    delete engine;
}

void TestEngine::Step() {
    engine_->Step();
}
void TestEngine::Step(double deltaSeconds) {
    engine_->Step(deltaSeconds);
}
bool TestEngine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    return engine_->StepUntil(condition, maxFrames);
}
bool TestEngine::RunFrame() {
    return engine_->RunFrame();
}
engine::Input& TestEngine::input() {
    return engine_->input();
}
engine::SceneManager& TestEngine::scenes() {
    return engine_->scenes();
}
engine::TemplateRegistry& TestEngine::templates() {
    return engine_->templates();
}
engine::EngineEvents& TestEngine::events() {
    return engine_->events();
}
engine::TimeState& TestEngine::time() {
    return engine_->time();
}
engine::MainThreadQueue& TestEngine::mainThread() {
    return engine_->mainThread();
}
engine::WorkerPool& TestEngine::workers() {
    return engine_->workers();
}
void TestEngine::SetBackend(std::unique_ptr<engine::RenderBackend> backend) {
    engine_->SetBackend(std::move(backend));
}
engine::RenderBackend* TestEngine::backend() const {
    return engine_->backend();
}
bool TestEngine::SendMessage(std::string_view objectName, std::string_view method,
                             std::string_view argument) {
    return engine_->SendMessage(objectName, method, argument);
}
void TestEngine::NotifyFocus(bool focused) { engine_->NotifyFocus(focused); }

void TestEngine::NotifyPause(bool paused) {
    engine_->NotifyPause(paused);
}
void TestEngine::NotifyQuit() {
    engine_->NotifyQuit();
}
size_t TestEngine::routineCount() const {
    return engine_->routineCount();
}
size_t TestEngine::pendingInvokeCount() const {
    return engine_->pendingInvokeCount();
}

EngineTest::EngineTest() : store_(std::make_shared<engine::MemoryPreferenceStore>()) {
    engine::LogHub::SetEcho(false);
    StartEngine();
}

void EngineTest::StartEngine() {
    engine::EngineConfig config;
    // StepSeconds counts 60 frames to the second, so the two must change together.
    config.fixedDeltaTime = 1.0 / 60.0;
    engine_.reset(new engine::Engine(config));
    engine_->SetBackend(std::make_unique<engine::NullBackend>());
    engine::AppPaths::Set({folder_.str() + "/data", folder_.str() + "/cache"});
    engine::Files::Get().CreateDirectories(engine::AppPaths::Current().dataDir);
    // The same store and clock objects go in on each start: a restarted engine finds the earlier
    // preferences and a clock that has only moved on.
    engine::Prefs::Install(store_);
    engine::Clock::Install(clock_);
    engine::Random::SeedRun(1);
}

void EngineTest::Restart() {
    // The quit notice needs a living engine, so it goes out before the reset. The clock moves
    // while no engine runs, and OnRestart comes last so that it finds the new engine fully set up.
    engine_->NotifyQuit();
    engine_.reset();
    clock_->Advance(std::chrono::minutes(1));
    StartEngine();
    OnRestart();
}

std::string EngineTest::DataPath(std::string_view relative) const {
    return folder_.path() / "data" / relative;
}

void EngineTest::WriteDataFile(std::string_view relative, std::string_view text) {
    // A plain FileSystem rather than Files::Get(), so a FaultyFiles hook installed by the test
    // neither sees nor fails this write.
    engine::FileSystem disk;
    disk.CreateDirectories(engine::ParentFolder(DataPath(relative)));
    disk.WriteAll(DataPath(relative), text);
}

EngineTest::~EngineTest() {
    // Ends the engine while all members still live. Left to member destruction, logs_ would go
    // first, as it is declared after engine_.
    engine_.reset();
}

void EngineTest::Step(int frames) {
    engine_->StepFrames(frames);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.5 s gives 30, and 0.51 s gives 30.6 and so 31. The small
    // subtraction keeps a product a hair above a whole number from costing an extra frame.
    int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    Step(frames);
}

}  // namespace testing_support
