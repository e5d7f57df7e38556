/*
 * Opens an SDL window with a renderer, and shows or saves the frames that an SdlDevice draws into
 * it. Presenting and taking a screenshot share one drawing step, which refills the same draw list.
 * The device needs the renderer and the renderer needs the window, so they are made in one order
 * and torn down in the other.
 */
#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/frame.h"
#include "engine/render/screenshot.h"
#include "engine/render/sdl_device.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string* error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (backend->Open(options)) return backend;
    *error = SDL_GetError();
    // The half-opened backend is destroyed on leaving, after the message is copied, so cleaning up
    // cannot overwrite it.
    return nullptr;
}

bool SdlBackend::Open(const Options& options) {
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return false;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    device_ = SdlDevice::For(renderer_);
    float dpi = 0.0f;
    const bool knowsDpi = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0;
    if (knowsDpi && dpi > 0.0f) screenDpi_ = dpi;
    return true;
}

SdlBackend::~SdlBackend() {
    // SDL frees a renderer's textures along with it, so the device must let go of its own first.
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlBackend::ScreenSize() const {
    int width = 0, height = 0;
    // Counts pixels, not window units: at double density a 1280 by 720 window gives 2560 by 1440.
    // A size of zero becomes 1.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool SdlBackend::PollEvents(Input& input) {
    return events_.Poll(input, window_);
}

void SdlBackend::DrawFrame() {
    BuildFrame(frame_);
    Guard("Present", [this] { device_->Draw(frame_); });
}

void SdlBackend::Present() {
    DrawFrame();
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // A frame that has been presented can no longer be read back.
    DrawFrame();
    const Vec2 size = ScreenSize();
    Bitmap shot(static_cast<int>(size.x), static_cast<int>(size.y));
    // The null rectangle reads the whole output, so the bitmap must match its size.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(),
                             shot.pitch()) != 0) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    return SavePng(shot, path);
}

}  // namespace engine
