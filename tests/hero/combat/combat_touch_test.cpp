/*
 * Feeds simulated fingers to the combat touch controller and compares what it reports frame by
 * frame. A TouchProbe polls the controller in its Update and turns events and held touches into
 * one line of text; the gesture table gives the line expected after each step. Names and screen
 * sides are crossed: the "left" touch is the attack finger, which lands on the right half of the
 * screen, and the "right" touch is the block finger on the left half. A last test measures how
 * long a finger has been held.
 */
#include "hero/combat/combat_touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/named_case.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using testing_support::Finger;
using testing_support::ScreenFraction;
using Events = CombatTouchController::CombatTouchEvents;

// Has no default branch, so a compiler that checks switches can point out a direction added later;
// until then it would show as "?".
std::string DirectionName(CombatTouch::Direction direction) {
    switch (direction) {
        case CombatTouch::Direction::center: return "center";
        case CombatTouch::Direction::up: return "up";
        case CombatTouch::Direction::down: return "down";
        case CombatTouch::Direction::left: return "left";
        case CombatTouch::Direction::right: return "right";
    }
    return "?";
}

// Polls the controller every frame, as the hero's fighter does, and writes down what it saw:
// "leftDown L3 up R-" is a new attack finger 3 judged as swiping up, and no block finger.
class TouchProbe final : public engine::Component {
public:
    // Owned by the probe, so it lives as long as the component; tests also reach through it to ask
    // the controller directly.
    std::unique_ptr<CombatTouchController> controller =
        CombatTouchController::GetPlatformSpecificTouchController();
    // Written anew in each frame, so it tells about the last polled frame and keeps no history.
    std::string seen;

private:
    // Polls first and reads afterwards, since the events and touches read below are those of the
    // latest check. The line holds the events in reported order, then the L part, then the R part;
    // both parts are there even without a finger.
    void Update() override {
        controller->CheckTouches();
        // Indexed by the event's number, so the order must match the one in CombatTouchEvents.
        static constexpr const char* kEventNames[] = {"rightDown", "rightUp", "leftDown", "leftUp"};
        seen.clear();
        for (Events event : controller->LastEvents())
            seen += std::string(kEventNames[static_cast<int>(event)]) + " ";
        const auto describe = [](char side, const std::optional<CombatTouch>& touch) {
            if (!touch) return std::string(1, side) + "-";
            // A char plus a std::string joins them as text: 'L' and touch 3 give "L3".
            return side + std::to_string(touch->touchId) + " " + DirectionName(touch->GetDirection());
        };
        seen += describe('L', controller->LeftTouch()) + " " + describe('R', controller->RightTouch());
    }
};

// One frame of a gesture: what a finger does, and what the controller then reports.
struct GestureStep {
    // The kind decides which of the fields below count; up and cancelAll, for instance, need no
    // position.
    enum Kind { down, moveBy, moveTo, rest, up, cancelAll } kind;
    // Index into the test's fingers and also the touch id that shows up in the report. Must be 0
    // to 3.
    int finger = 0;
    engine::Vec2 where;  // screen fractions for down and moveTo, world units for moveBy
    // Compared as a whole, so an event too many fails just like a missing one.
    const char* expected = "";
    int frames = 1;  // for rest: the expectation holds after the last of them
};

// The name comes from the base and stands first in the braces, followed by the steps in the order
// they are played.
struct GestureCase : testing_support::NamedCase {
    std::vector<GestureStep> steps;
};

// The camera of the fight: 5 world units above and below the middle, so 72 pixels a unit at 1280x720.
class CombatTouchTest : public testing_support::EngineTest, public testing::WithParamInterface<GestureCase> {
protected:
    // The frame at the end lets the camera and the probe get going before the first finger lands.
    CombatTouchTest() {
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        probe_ = engine::GameObject::Create("Probe")->AddComponent<TouchProbe>();
        Step();
    }

    TouchProbe* probe_ = nullptr;
};

TEST_P(CombatTouchTest, ReportsEachFrame) {
    // Kept outside the loop because a finger's position and touch carry over from one step to the
    // next.
    std::vector<Finger> fingers;
    for (int id = 0; id < 4; ++id) fingers.emplace_back(id);
    int index = 0;
    for (const GestureStep& step : GetParam().steps) {
        Finger& finger = fingers[static_cast<size_t>(step.finger)];
        switch (step.kind) {
            case GestureStep::down: finger.Down(ScreenFraction(step.where.x, step.where.y)); break;
            case GestureStep::moveBy: finger.MoveBy(step.where); break;
            case GestureStep::moveTo: finger.MoveTo(ScreenFraction(step.where.x, step.where.y)); break;
            // Several frames may pass here, but the report is compared once, after the last of
            // them.
            case GestureStep::rest: finger.Rest(step.frames); break;
            case GestureStep::up: finger.Up(); break;
            case GestureStep::cancelAll: testing_support::CancelTouches(); break;
        }
        // There is no step call in this loop: the finger helpers run the frames themselves, so the
        // probe has already polled when this line reads its text.
        EXPECT_EQ(probe_->seen, step.expected) << "after step " << index;
        ++index;
    }
}

// Well inside each half. The border belongs to the attack side: x = 0.5 attacks, x = 0.499 blocks.
const engine::Vec2 kAttackSide{0.75f, 0.5f};
const engine::Vec2 kBlockSide{0.25f, 0.5f};

// The distances show the two thresholds: the attack finger turns from center to up at 0.6 units,
// while the block finger is still center at 0.8 and left at 1.2. Directions are measured from the
// oldest kept position: 1 up, then 3 down, leaves 2 down. In the case of fifteen positions,
// landing, moving and 12 + 1 rests make exactly 15, so the swipe still counts; the next rest
// pushes out the landing point, the others all lie in one place, and the result is center.
INSTANTIATE_TEST_SUITE_P(
    Gestures, CombatTouchTest,
    testing::Values(
        GestureCase{"HalfTheWidthAttacks",
                    {{GestureStep::down, 0, {0.5f, 0.5f}, "leftDown L0 center R-"},
                     {GestureStep::up, 0, {}, "leftUp L0 center R-"},
                     {GestureStep::down, 1, {0.499f, 0.5f}, "rightDown L- R1 center"}}},
        GestureCase{"SecondFingerOnAHeldSideIsIgnoredForItsWholeLife",
                    {{GestureStep::down, 2, kAttackSide, "leftDown L2 center R-"},
                     {GestureStep::down, 3, {0.9f, 0.5f}, "L2 center R-"},
                     {GestureStep::up, 2, {}, "leftUp L2 center R-"},
                     {GestureStep::moveBy, 3, {0.0f, 1.0f}, "L- R-"},
                     {GestureStep::up, 3, {}, "L- R-"}}},
        GestureCase{"LiftedFingerIsReadableInItsLiftFrameOnly",
                    {{GestureStep::down, 0, kAttackSide, "leftDown L0 center R-"},
                     {GestureStep::moveBy, 0, {0.0f, 0.6f}, "L0 up R-"},
                     {GestureStep::up, 0, {}, "leftUp L0 up R-"},
                     {GestureStep::rest, 0, {}, "L- R-"}}},
        GestureCase{"EqualSidewaysAndUpwardsIsJudgedVertically",
                    {{GestureStep::down, 0, kAttackSide, "leftDown L0 center R-"},
                     {GestureStep::moveBy, 0, {1.0f, 1.0f}, "L0 up R-"},
                     {GestureStep::moveBy, 0, {-3.0f, -3.0f}, "L0 down R-"}}},
        GestureCase{"BlockFingerNeedsAWholeUnitAttackFingerHalf",
                    {{GestureStep::down, 1, kBlockSide, "rightDown L- R1 center"},
                     {GestureStep::moveBy, 1, {-0.8f, 0.0f}, "L- R1 center"},
                     {GestureStep::moveBy, 1, {-0.4f, 0.0f}, "L- R1 left"},
                     {GestureStep::down, 0, kAttackSide, "leftDown L0 center R1 left"},
                     {GestureStep::moveBy, 0, {0.0f, 0.8f}, "L0 up R1 left"}}},
        GestureCase{"SideIsFixedWhereTheFingerLands",
                    {{GestureStep::down, 1, kBlockSide, "rightDown L- R1 center"},
                     {GestureStep::moveTo, 1, {0.9f, 0.5f}, "L- R1 right"},
                     {GestureStep::down, 0, kAttackSide, "leftDown L0 center R1 right"}}},
        // The swipe lies in the first two positions; the finger then rests until they are pushed out.
        GestureCase{"OnlyTheNewestFifteenPositionsCount",
                    {{GestureStep::down, 0, kAttackSide, "leftDown L0 center R-"},
                     {GestureStep::moveBy, 0, {0.6f, 0.0f}, "L0 right R-"},
                     {GestureStep::rest, 0, {}, "L0 right R-", 12},
                     {GestureStep::rest, 0, {}, "L0 right R-"},
                     {GestureStep::rest, 0, {}, "L0 center R-"}}},
        GestureCase{"CancelledFingersEndAsIfLifted",
                    {{GestureStep::down, 0, kAttackSide, "leftDown L0 center R-"},
                     {GestureStep::down, 1, kBlockSide, "rightDown L0 center R1 center"},
                     {GestureStep::cancelAll, 0, {}, "leftUp rightUp L0 center R1 center"},
                     {GestureStep::rest, 0, {}, "L- R-"},
                     {GestureStep::down, 0, kAttackSide, "leftDown L0 center R-"}}}),
    testing_support::CaseName);

class CombatTouchTimeTest : public testing_support::EngineTest {};

// Creates its own probe and no camera, as neither a distance nor a direction is asked for.
TEST_F(CombatTouchTimeTest, HeldTimeIsGameSecondsSinceTheFingerLanded) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<TouchProbe>();
    Finger finger(0);
    finger.Down(ScreenFraction(0.75f, 0.5f));
    StepSeconds(0.5);
    // Stops the test if there is no attack finger, because the next line reads through the
    // optional.
    ASSERT_TRUE(probe->controller->IsLeftDown());
    // Allows one frame of 1/60 s either way, plus a little for rounding, as the landing may be
    // counted from the frame before or after.
    EXPECT_NEAR(probe->controller->LeftTouch()->GetTimeDelate(), 0.5, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(probe->controller->IsRightDown());
}

}  // namespace
}  // namespace emberlore
