#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/sdl_events.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;

namespace engine {

class SdlDevice;

// Shows the game in a resizable window.
class SdlBackend : public RenderBackend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title;
    };

    // Null, with the reason in error, when SDL cannot open the window.
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* error);
    ~SdlBackend() override;

    bool PollEvents(Input& input) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    Vec2 ScreenSize() const override;
    // The density of the window's display in dots per inch; empty when SDL cannot tell.
    std::optional<float> ScreenDpi() const { return screenDpi_; }

private:
    SdlBackend() = default;
    bool Open(const Options& options);
    void DrawFrame();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDevice> device_;
    SdlEvents events_;
    DrawList frame_;
    std::optional<float> screenDpi_;
};

}  // namespace engine
