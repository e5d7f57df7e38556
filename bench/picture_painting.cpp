#include <benchmark/benchmark.h>

#include <string_view>

#include "art/pictures.h"
#include "art/scene_pictures.h"
#include "engine/app/engine.h"
#include "engine/paint/picture_library.h"

namespace {

// Pictures are painted when they are first drawn, so this is time that the player waits.
void Paint(benchmark::State& state, std::string_view prefix) {
    for (auto _ : state) {
        const engine::Engine engine;
        emberlore::art::RegisterPictures();
        for (const std::string& path : engine::Pictures().Paths()) {
            if (path.starts_with(prefix)) engine::Pictures().Get(path)->texture->bitmap();
        }
    }
}

// Target: at most 60 ms, as it is part of the cold start.
BENCHMARK_CAPTURE(Paint, StartPicture, emberlore::scene_pictures::kStart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paint, TilesOfOneArea, "Images/Tiles/Vale")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paint, MapMarkers, "Images/Map")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paint, OneBackground, "Images/Backgrounds/Vale")->Unit(benchmark::kMillisecond);

}  // namespace
