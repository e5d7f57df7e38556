#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/desktop_platform.h"
#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/render/null_backend.h"
#include "engine/render/software_renderer.h"

// The game as the program starts it headless, on a data folder, run until its first level scene shows.
// prepare runs once the preferences can be set.
inline void StartHeadlessGame(engine::Engine& engine, const std::string& dataFolder,
                              const std::function<void()>& prepare = {}) {
    engine::LogHub::SetEcho(false);
    emberlore::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataFolder;
    emberlore::InstallDesktopPlatform(options);
    if (prepare) prepare();
    engine.SetBackend(std::make_unique<engine::NullBackend>());
    emberlore::InstallGame(engine);
    emberlore::StartGame(engine);
    const auto showsLoadingScreen = [] { return engine::GameObject::Find("LoadingScreen") != nullptr; };
    while (!showsLoadingScreen()) engine.RunFrame();
    while (showsLoadingScreen()) engine.RunFrame();
}

// Each iteration steps a frame and draws it with the software renderer at 1280x720.
inline void DrawFramesInSoftware(benchmark::State& state, engine::Engine& engine) {
    engine.input().SetScreenSize({1280, 720});
    engine::DrawList list;
    engine::Bitmap screen;
    engine::SoftwareRenderer renderer;
    for (auto _ : state) {
        engine.Step();
        engine::BuildFrame(list);
        renderer.Draw(list, screen);
    }
    state.counters["width"] = static_cast<double>(screen.width);
}
