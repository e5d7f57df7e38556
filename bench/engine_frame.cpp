// Per-frame engine overhead with 2,000 components that each have an update step.
// Target: at most 0.2 ms a frame on the development machine (release build).
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameWith2000Components(benchmark::State& state) {
    engine::LogHub::SetEcho(false);
    engine::Engine e;
    for (int i = 0; i < 200; ++i) {
        auto* parent = engine::GameObject::Create("P" + std::to_string(i));
        for (int j = 0; j < 10; ++j) engine::GameObject::Create("C", parent)->AddComponent<Ticker>();
    }
    e.Step();
    for (auto _ : state) e.Step();
    state.counters["components"] = static_cast<double>(e.componentCount());
}
BENCHMARK(BM_FrameWith2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
