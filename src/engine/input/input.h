#pragma once

#include <optional>
#include <string>
#include <variant>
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

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Typed UTF-8 text or an editing key.
using KeyStroke = std::variant<std::string, EditKey>;

// The input of the current frame, built from raw events (the platform's, or a script's).
// A finger that goes down and up within one frame is still seen: Began this frame, Ended the next.
class Input {
public:
    // The running engine's input.
    static Input& Current();

    // Raw events, fed before the frame runs.
    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    void CancelTouches();
    void Scroll(float notches) { pendingScroll_ += notches; }
    void Type(const KeyStroke& stroke) { pendingKeys_.push_back(stroke); }

    // Turns the events since the last call into this frame's input.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    std::optional<Touch> FindTouch(int fingerId) const;

    // Where a finger has just landed, else the first finger, else where the pointer was last seen.
    Vec2 pointerPosition() const { return pointerPosition_; }
    // The first finger (or the mouse button) went down in this frame.
    bool PrimaryPressed() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    // Wheel notches in this frame; positive away from the player.
    float scrollDelta() const { return scroll_; }
    // How many pixels two fingers moved apart in this frame. Turning the wheel counts as a pinch.
    float PinchDelta() const;
    const std::vector<KeyStroke>& keyStrokes() const { return keys_; }

    // Set while a text field has the focus: the platform then offers its keyboard.
    bool typing() const { return typing_; }
    void SetTyping(bool typing) { typing_ = typing; }

    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

private:
    // One stay of a finger on the screen. A finger's next press waits until the last one is fully reported.
    struct Press {
        int fingerId = 0;
        Vec2 position;
        Vec2 reportedPosition;
        std::optional<TouchPhase> reportedPhase;
        std::optional<TouchPhase> ending;
    };
    Press* HeldPress(int fingerId);
    static Touch Report(Press& press);

    std::vector<Press> presses_;
    std::vector<Touch> touches_;
    std::vector<KeyStroke> pendingKeys_;
    std::vector<KeyStroke> keys_;
    Vec2 pointerPosition_;
    float pendingScroll_ = 0.0f;
    float scroll_ = 0.0f;
    bool typing_ = false;
    Vec2 screenSize_{1280.0f, 720.0f};
};

}  // namespace engine
