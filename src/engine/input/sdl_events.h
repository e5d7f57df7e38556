#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Input;

// Turns SDL's events into the engine's input and the running engine's app notices. The mouse is the first
// finger; holding Space rests a second finger on the left half of the screen.
class SdlEvents {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kSpaceFinger = 1;
    static constexpr int kFirstTouchFinger = 2;

    // Handles all that is pending. False when the platform asked to quit.
    bool Poll(Input& input, SDL_Window* window);
    // The window's size is in points, which differ from screen pixels on a high-density display.
    void Handle(const SDL_Event& event, Input& input, Vec2 windowSize);

private:
    void HandleFinger(const SDL_Event& event, Input& input);

    // SDL's ids are arbitrary 64-bit numbers; a finger's slot here gives it a small one.
    struct FingerSlot {
        int64_t sdlId = 0;
        bool down = false;
    };
    std::vector<FingerSlot> fingers_;
};

}  // namespace engine
