#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/fake_clock.h"
#include "support/process.h"

namespace engine {
class Engine;
class MainThreadQueue;
class MemoryPreferenceStore;
class RenderBackend;
class WorkerPool;
}  // namespace engine

namespace testing_support {

// Ends an engine; defined where the engine is complete, so that a test can end its engine without the
// engine's header.
struct EngineDeleter {
    EngineDeleter() = default;
    EngineDeleter(std::default_delete<engine::Engine>) {}
    void operator()(engine::Engine* engine) const;
};
using EnginePtr = std::unique_ptr<engine::Engine, EngineDeleter>;

// A test's hold on its engine: the engine's calls that tests make, passed on to whichever engine the test
// runs now. Tests include this rather than the engine's header, which would otherwise rebuild every test
// each time it changes.
class TestEngine {
public:
    explicit TestEngine(const EnginePtr& engine) : engine_(engine) {}
    // For what takes the engine itself (installing the game into it, say), as a reference wrapper does.
    operator engine::Engine&() const { return *engine_; }

    void Step();
    void Step(double deltaSeconds);
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    bool RunFrame();

    engine::Input& input();
    engine::SceneManager& scenes();
    engine::TemplateRegistry& templates();
    engine::EngineEvents& events();
    engine::TimeState& time();
    engine::MainThreadQueue& mainThread();
    engine::WorkerPool& workers();
    void SetBackend(std::unique_ptr<engine::RenderBackend> backend);
    engine::RenderBackend* backend() const;

    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    size_t routineCount() const;
    size_t pendingInvokeCount() const;

private:
    const EnginePtr& engine_;
};

// Records what is logged while it lives (delivered at each engine frame, or by Flush).
class LogCapture {
public:
    LogCapture();
    void Flush() { engine::LogHub::Dispatch(); }
    const std::vector<engine::LogMessage>& messages() {
        Flush();
        return messages_;
    }
    // Messages of a type whose text contains part.
    int Count(engine::LogType type, std::string_view part = {});
    void Clear() { messages_.clear(); }

private:
    std::vector<engine::LogMessage> messages_;
    engine::Connection connection_;
};

// A fresh engine per test: a fixed 1/60 s step, the null backend, a fixed random seed, a clock that stands
// still, an in-memory preference store and an empty data folder.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    TestEngine& engine() { return handle_; }
    void Step(int frames = 1);
    void StepSeconds(double seconds);

    // Ends the engine and, a minute later, starts another on the same preference store and data folder.
    void Restart();
    // Runs on the new engine of a restart.
    virtual void OnRestart() {}

    // The full path of a file in the data folder.
    std::string DataPath(std::string_view relative) const;
    // Puts a file there, making its folders.
    void WriteDataFile(std::string_view relative, std::string_view text);

    TempDir folder_;
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    std::shared_ptr<engine::MemoryPreferenceStore> store_;
    EnginePtr engine_;
    LogCapture logs_;

private:
    void StartEngine();

    TestEngine handle_{engine_};
};

}  // namespace testing_support
