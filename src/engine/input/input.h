#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are in screen pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

// The touch state of the current frame, built from raw pointer events (SDL touch and mouse, or a script).
// A finger that goes down and up within one frame is still seen: Began this frame, Ended the next.
class Input {
public:
    // Raw events, fed before the frame runs.
    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    void PointerCancel(int fingerId);
    void Scroll(float amount) { scrollDelta_ += amount; }

    // Turns the events since the last call into this frame's touches.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    std::optional<Touch> FindTouch(int fingerId) const;
    float scrollDelta() const { return scrollDeltaFrame_; }

    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 lastReported;
        bool down = false;   // currently down
        bool began = false;  // went down since the last frame
        bool ended = false;  // went up since the last frame
        bool canceled = false;
        bool reportedBegan = false;
    };
    Finger& FingerFor(int id);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    float scrollDelta_ = 0.0f;
    float scrollDeltaFrame_ = 0.0f;
    Vec2 screenSize_{1280.0f, 720.0f};
};

}  // namespace engine
