#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace emberlore {

// One finger of the fight. Its side is fixed where it lands: a finger that begins on the left half of the
// screen is the block finger (a "right" touch), one that begins on the right half the attack finger.
class CombatTouch {
public:
    enum class Direction { center = 0, up = 1, down = 2, left = 3, right = 4 };

    static constexpr size_t kKeptPositions = 15;

    // Takes the side from the landing point and the start from the current game time.
    CombatTouch(int touchId, engine::Vec2 firstPosition);

    // Judged over the kept positions only, so a slow swipe counts by its last frames.
    Direction GetDirection() const;
    // Seconds since the finger landed.
    double GetTimeDelate() const;
    bool IsLeftTouch() const { return !isRightTouch; }
    bool IsRightTouch() const { return isRightTouch; }
    bool IsSameTouch(const CombatTouch& touch) const { return touchId == touch.touchId; }
    void AddPosition(engine::Vec2 position);

    float StartTime() const { return startTime_; }
    const std::deque<engine::Vec3>& lastPositions() const { return lastPositions_; }

    // World units of the combat camera.
    float rightSwipeThreshold = 1.0f;
    float leftSwipeThreshold = 0.5f;
    bool isRightTouch = false;
    int touchId = 0;

private:
    float startTime_ = 0.0f;
    std::deque<engine::Vec3> lastPositions_;  // screen points, oldest first
};

// The fight's two fingers, polled once a frame by the hero's fighter: at most one attack finger (LeftTouch)
// and one block finger (RightTouch), and what happened to them in this frame.
class CombatTouchController {
public:
    enum class CombatTouchEvents { rightDown = 0, rightUp = 1, leftDown = 2, leftUp = 3 };

    virtual ~CombatTouchController() = default;

    // A new controller of the kind this platform uses.
    static std::unique_ptr<CombatTouchController> GetPlatformSpecificTouchController();

    virtual const std::optional<CombatTouch>& RightTouch() const { return rightTouch_; }
    virtual void SetRightTouch(std::optional<CombatTouch> touch) { rightTouch_ = std::move(touch); }
    // Reads this frame's fingers; call it once a frame before reading anything else.
    virtual void CheckTouches() = 0;

    const std::optional<CombatTouch>& LeftTouch() const { return leftTouch_; }
    bool IsLeftDown() const { return leftTouch_.has_value(); }
    bool IsRightDown() const { return RightTouch().has_value(); }
    bool HasEventOccurred(CombatTouchEvents touchEvent) const;
    const std::vector<CombatTouchEvents>& LastEvents() const { return lastEvents_; }

    // Drops the fingers lifted in the last frame, then forgets its events.
    void ClearEvents();

protected:
    std::optional<CombatTouch> leftTouch_;
    std::optional<CombatTouch> rightTouch_;
    std::vector<CombatTouchEvents> lastEvents_;
};

// Reads the engine's touches: fingers, the mouse as the first finger, Space as a resting second one.
class CombatTouchControllerPhone final : public CombatTouchController {
public:
    void CheckTouches() override;

private:
    void NewTouch(int fingerId, engine::Vec2 position);
    void UpdatePosition(int fingerId, engine::Vec2 position);
    void EndTouch(int fingerId);
};

}  // namespace emberlore
