#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Input;

// What shows a frame and brings in the platform's events. The null backend (tests, headless runs) shows
// nothing; the SDL backend opens a window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Feeds pending platform events into the engine's input and app notices; false when the platform asked
    // to quit.
    virtual bool PollEvents(Input& input) = 0;
    // Draws the current state of the engine's scenes.
    virtual void Present() = 0;
    // Writes the current frame as a PNG; false with the reason logged on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual Vec2 ScreenSize() const = 0;
};

}  // namespace engine
