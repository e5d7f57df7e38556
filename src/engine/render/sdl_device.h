#pragma once

#include <memory>

struct SDL_Renderer;

namespace engine {

class DrawList;

// Draws frames with an SDL renderer, which must outlive it.
class SdlDevice {
public:
    // Hands the renderer batches of triangles when it can blend premultiplied colours, as graphics cards can;
    // otherwise finished frames from our software renderer.
    static std::unique_ptr<SdlDevice> For(SDL_Renderer* renderer);
    virtual ~SdlDevice() = default;

    // Throws when the renderer cannot hold a picture.
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine
