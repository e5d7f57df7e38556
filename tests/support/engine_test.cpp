#include "support/engine_test.h"

#include <cmath>

#include "engine/random/random.h"
#include "engine/render/null_backend.h"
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
    for (auto& m : messages()) {
        if (m.type == type && (part.empty() || m.text.find(part) != std::string::npos)) ++n;
    }
    return n;
}

EngineTest::EngineTest() : store_(std::make_shared<engine::MemoryPreferenceStore>()) {
    engine::LogHub::SetEcho(false);
    StartEngine();
}

void EngineTest::StartEngine() {
    engine::EngineConfig config;
    config.fixedDeltaTime = 1.0 / 60.0;
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->SetBackend(std::make_unique<engine::NullBackend>());
    engine::AppPaths::Set({folder_.str() + "/data", folder_.str() + "/cache"});
    engine::Files::Get().CreateDirectories(engine::AppPaths::Current().dataDir);
    engine::Prefs::Install(store_);
    engine::Clock::Install(clock_);
    engine::Random::SeedRun(1);
}

void EngineTest::Restart() {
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
    engine::FileSystem disk;
    disk.CreateDirectories(engine::ParentFolder(DataPath(relative)));
    disk.WriteAll(DataPath(relative), text);
}

EngineTest::~EngineTest() {
    engine_.reset();
}

void EngineTest::StepSeconds(double seconds) {
    int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    Step(frames);
}

}  // namespace testing_support
