// A first start on an empty data folder, headless, until the loading screen has gone and the map view is
// shown. Target: at most 300 ms on the development machine (release build). A headless run paints no picture,
// so the second case adds what a display costs: the title screen and the map's first frame, painted and
// rasterised.
#include <benchmark/benchmark.h>

#include "app/desktop_platform.h"
#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/null_backend.h"
#include "scratch_data.h"

namespace {

bool ShowsLoadingScreen() {
    return engine::GameObject::Find("LoadingScreen") != nullptr;
}

void RunUntilTheMapShows(engine::Engine& engine, bool withPixels) {
    while (!ShowsLoadingScreen()) engine.RunFrame();
    if (withPixels) benchmark::DoNotOptimize(engine::RenderFrame());
    while (ShowsLoadingScreen()) engine.RunFrame();
    if (withPixels) benchmark::DoNotOptimize(engine::RenderFrame());
}

void BM_ColdStart(benchmark::State& state, bool withPixels) {
    for (auto _ : state) {
        auto engine = std::make_unique<engine::Engine>();
        const ScratchData data;
        emberlore::LaunchOptions options;
        options.headless = true;
        options.dataDir = data.path();
        emberlore::InstallDesktopPlatform(options);
        engine->SetBackend(std::make_unique<engine::NullBackend>());
        emberlore::InstallGame(*engine);
        emberlore::StartGame(*engine);
        RunUntilTheMapShows(*engine, withPixels);

        state.PauseTiming();
        state.counters["frames"] = static_cast<double>(engine->time().frameCount);
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_ColdStart, headless, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ColdStart, withPixels, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
