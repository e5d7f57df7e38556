#include "support/engine_test.h"

#include <cmath>

#include "engine/render/null_backend.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::LogHub::Dispatch();  // what earlier tests logged is not ours
    connection_ = engine::LogHub::Subscribe([this](const engine::LogMessage& m) { messages_.push_back(m); });
}

int LogCapture::Count(engine::LogType type, std::string_view part) {
    int n = 0;
    for (auto& m : messages()) {
        if (m.type == type && (part.empty() || m.text.find(part) != std::string::npos)) ++n;
    }
    return n;
}

EngineTest::EngineTest() {
    engine::LogHub::SetEcho(false);
    engine::EngineConfig config;
    config.fixedDeltaTime = 1.0 / 60.0;
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->SetBackend(std::make_unique<engine::NullBackend>());
}

EngineTest::~EngineTest() {
    engine_.reset();
}

void EngineTest::StepSeconds(double seconds) {
    int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    Step(frames);
}

}  // namespace testing_support
