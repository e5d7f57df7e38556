#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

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

// A fresh engine per test with a fixed 1/60 s step and the null backend.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    void Step(int frames = 1) { engine_->StepFrames(frames); }
    void StepSeconds(double seconds);

    std::unique_ptr<engine::Engine> engine_;
    LogCapture logs_;
};

}  // namespace testing_support
