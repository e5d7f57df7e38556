// The text catalog is loaded during the cold start, which has 300 ms in all.
// Target: at most 10 ms for the load on the development machine (release build).
#include "frame/localization/localization.h"

#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "frame/localization/game_texts.h"

namespace {

void BM_LoadCatalog(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        emberlore::Localization::Reset();
        emberlore::Localization::EnsureLoaded();
    }
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond);

void BM_LookUpText(benchmark::State& state) {
    engine::Engine engine;
    emberlore::Localization::EnsureLoaded();
    for (auto _ : state) benchmark::DoNotOptimize(emberlore::GameTexts::Level::RollingMeadows.Value());
}
BENCHMARK(BM_LookUpText);

}  // namespace
