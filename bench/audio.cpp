/*
 * Times three stages of sound: filling the sound library, synthesising a single clip and mixing
 * voices that play together. The first two run while an Engine is alive and go through
 * engine::Sounds(); the mixer is driven directly, without one.
 */
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/voice_mixer.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace {

// Part of every cold start.
void RegisterSounds(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        // Emptied in every pass, so that registration starts from an empty library and not on top
        // of the previous pass's entries.
        engine::Sounds() = {};
        emberlore::RegisterSounds();
    }
}
BENCHMARK(RegisterSounds)->Unit(benchmark::kMillisecond);

// How late a clip is the first time it is played.
void Synthesise(benchmark::State& state, std::string_view path) {
    engine::Engine engine;
    emberlore::RegisterSounds();
    const engine::AudioClipPtr clip = engine::Sounds().Get(path);
    for (auto _ : state) benchmark::DoNotOptimize(clip->synthesise());
}
BENCHMARK_CAPTURE(Synthesise, button, emberlore::sound_paths::kButton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, level_up, emberlore::sound_paths::kLevelUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, tune, "Sounds/Music/Hell/1")->Unit(benchmark::kMillisecond);

// The device asks for one such buffer every 16 ms.
void MixSixteenVoices(benchmark::State& state) {
    engine::VoiceMixer mixer;
    const auto samples = std::make_shared<const engine::Pcm>(engine::kSampleRate, 1000);
    for (int i = 0; i < 16; ++i) {
        auto voice = std::make_shared<engine::Voice>();
        // Without looping, voices could reach the end of their samples during the run, and later
        // passes would mix fewer than sixteen.
        voice->loop = true;
        mixer.Add(voice, samples);
    }
    std::vector<float> buffer(512);
    for (auto _ : state) mixer.Mix(buffer);
}
BENCHMARK(MixSixteenVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
