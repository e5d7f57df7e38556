#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/fake_clock.h"
#include "support/process.h"

namespace engine {
class MemoryPreferenceStore;
}

namespace testing_support {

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

    engine::Engine& engine() { return *engine_; }
    void Step(int frames = 1) { engine_->StepFrames(frames); }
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
    std::unique_ptr<engine::Engine> engine_;
    LogCapture logs_;

private:
    void StartEngine();
};

}  // namespace testing_support
