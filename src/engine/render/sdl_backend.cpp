#include "engine/render/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string* error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->view_.screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
    if (options.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            if (error) *error = std::string("SDL video: ") + SDL_GetError();
            return nullptr;
        }
        b->ownsVideo_ = true;
        b->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!b->window_) {
            if (error) *error = std::string("SDL window: ") + SDL_GetError();
            return nullptr;
        }
        b->renderer_ =
            SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        b->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!b->surface_) {
            if (error) *error = std::string("SDL surface: ") + SDL_GetError();
            return nullptr;
        }
        b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    }
    if (!b->renderer_) {
        if (error) *error = std::string("SDL renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

SdlBackend::~SdlBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlBackend::ScreenSize() const {
    if (renderer_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
            return {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    return view_.screenSize;
}

bool SdlBackend::PollEvents(Engine& engine) {
    return !window_ || events_.Poll(engine, window_);
}

void SdlBackend::Present(Engine& engine) {
    view_.screenSize = ScreenSize();
    SDL_SetRenderDrawColor(renderer_, 24, 20, 30, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : CollectDrawList(engine, view_)) {
        auto c = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        SDL_SetRenderDrawColor(renderer_, c(item.color.r), c(item.color.g), c(item.color.b), c(item.color.a));
        SDL_FRect r{item.screenRect.x, view_.screenSize.y - item.screenRect.y - item.screenRect.height,
                    item.screenRect.width, item.screenRect.height};
        SDL_RenderFillRectF(renderer_, &r);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    SDL_Surface* shot = nullptr;
    if (surface_) {
        shot = surface_;
    } else {
        Vec2 size = ScreenSize();
        shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                              SDL_PIXELFORMAT_RGBA32);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                          shot->pitch) != 0) {
            Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot could not be written to " + path + ": " + IMG_GetError());
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
