#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"

namespace engine {

Bitmap RenderFrame() {
    DrawList list;
    BuildFrame(list);
    Bitmap frame;
    Rasterize(list, frame);
    return frame;
}

bool SavePng(const Bitmap& frame, const std::string& path) {
    // SDL only reads the pixels, but has no surface that says so.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width,
                                           frame.height, 32, frame.pitch(), SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    Log::Error("Screenshot could not be written to " + path + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
