/*
 * Takes the desktop game from its command line to its exit code. Options and script are parsed
 * first, so a mistake there ends the run with code 2 before an engine exists. Then the platform,
 * the display and sound backends and the game itself are put in place, and one loop runs frames
 * until the frame limit, the script or the engine ends it. Headless and windowed runs share that
 * loop and differ in backends, time step, pacing and what the end of a script means. Code 1 stands
 * for a data folder, display, script or screenshot that failed.
 */
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "app/desktop_platform.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/script.h"
#include "engine/platform/device.h"
#include "engine/render/null_backend.h"
#include "engine/render/sdl_backend.h"
#include "engine/store/file_system.h"
#include "engine/ui/event_system.h"

namespace {

int Fail(const std::string& message, int code) {
    std::cerr << "emberlore: " << message << "\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace emberlore;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseOptions(args);
    if (!parsed.error.empty()) return Fail(parsed.error + " (see --help)", 2);
    const LaunchOptions& opt = parsed.options;
    if (opt.help) {
        std::cout << UsageText();
        return 0;
    }

    std::vector<engine::ScriptStep> steps;
    if (!opt.script.empty()) {
        auto script = ReadScript(opt.script);
        if (!script.ok()) return Fail(script.error, 2);
        steps = std::move(script.steps);
    }

    // An explicit --dt wins in both modes. Without it a headless run advances 1/60 s a frame, so
    // 120 frames make 2 s of game time however fast they run, and a windowed run has no fixed
    // step.
    engine::EngineConfig config;
    if (opt.dt)
        config.fixedDeltaTime = *opt.dt;
    else if (opt.headless)
        config.fixedDeltaTime = 1.0 / 60.0;
    else
        config.fixedDeltaTime.reset();
    engine::Engine engine(config);
    try {
        InstallDesktopPlatform(opt);
    } catch (const engine::InUseError& failure) {
        return Fail(std::string("another game or program holds the data folder (") + failure.what() +
                        "); close it, or choose another folder with --data-dir",
                    1);
    } catch (const engine::IoError& failure) {
        return Fail(std::string("cannot use the data folder: ") + failure.what() + " (see --data-dir)", 1);
    }

    std::string error;
    if (opt.headless) {
        engine.SetBackend(std::make_unique<engine::NullBackend>(
            engine::Vec2{static_cast<float>(opt.width), static_cast<float>(opt.height)}));
    } else {
        engine::SdlBackend::Options sdl;
        sdl.width = opt.width;
        sdl.height = opt.height;
        sdl.title = "Emberlore";
        auto backend = engine::SdlBackend::Create(sdl, &error);
        if (!backend) return Fail("cannot start the display: " + error + " (try --headless)", 1);
        // Read before the move below empties the pointer; when the display gives no value, the
        // device keeps the one it has.
        if (const auto dpi = backend->ScreenDpi()) engine::Device::Current().screenDpi = *dpi;
        engine.SetBackend(std::move(backend));
    }

    if (!opt.headless) engine::Audio().SetBackend(engine::SdlAudioBackend::OpenOrNullBackend());

    InstallGame(engine);
    StartGame(engine);

    std::unique_ptr<engine::ScriptRunner> runner;
    // A script file without steps still gets a runner, so the loop below treats it like a script
    // that has come to its end.
    if (!steps.empty() || !opt.script.empty()) {
        // A plain pointer is enough for the callback because the engine owns the backend; it must
        // not be replaced while the runner is in use.
        auto* backend = engine.backend();
        runner = std::make_unique<engine::ScriptRunner>(
            std::move(steps), engine::ui::LocatePath,
            [backend](const std::string& file) { return backend->SaveScreenshot(file); });
    }

    engine::FramePacer pacer(
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        },
        [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); });
    const bool paced = !opt.headless;
    while (true) {
        // Tested before the frame runs, so --frames 0 leaves the loop without running one.
        if (opt.frames && engine.time().frameCount >= *opt.frames) break;
        if (runner) {
            // Scripted input goes in ahead of the frame that is to see it. When the steps run out
            // a headless run ends, while a window stays open until something else closes it.
            bool more = runner->BeforeFrame(engine.input());
            if (runner->quitRequested() || (!more && opt.headless)) break;
        }
        if (!engine.RunFrame()) break;
        if (paced) pacer.WaitForNextFrame(engine.time().targetFrameRate);
    }
    engine.NotifyQuit();

    int code = 0;
    // Taken after the loop, so it shows the last frame that ran.
    if (!opt.screenshot.empty() && !engine.backend()->SaveScreenshot(opt.screenshot)) code = 1;
    if (runner && runner->failed()) code = 1;
    // The engine ends with the process: saves, store and logs still end in order on the way out.
    engine.services().LeaveMemoryToTheSystem();
    return code;
}
