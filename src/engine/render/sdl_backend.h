#pragma once

#include <memory>
#include <string>

#include "engine/input/sdl_events.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Draws with SDL2: into a resizable window, or with no display at all into an offscreen surface through
// SDL's software renderer (headless runs that still take screenshots).
class SdlBackend : public RenderBackend {
public:
    struct Options {
        bool window = true;
        int width = 1280;
        int height = 720;
        std::string title = "Emberlore";
    };

    // Null, with the reason in error, when SDL cannot give what was asked.
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* error);
    ~SdlBackend() override;

    bool PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    bool SaveScreenshot(const std::string& path) override;
    Vec2 ScreenSize() const override;
    const char* Name() const override { return window_ ? "sdl-window" : "sdl-offscreen"; }

    ViewTransform& view() { return view_; }

private:
    SdlBackend() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool ownsVideo_ = false;
    SdlEvents events_;
    ViewTransform view_;
};

}  // namespace engine
