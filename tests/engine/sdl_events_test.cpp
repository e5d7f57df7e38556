/*
 * Feeds hand-made SDL events to the translator and checks the touches, key strokes and pinch that
 * input reports. Events sent between two frames are gathered, and each step then lets a touch show
 * one phase, so the tests send a batch and read the phases frame by frame.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// A 640 x 360 point window showing 1280 x 720 pixels.
class SdlEventsTest : public testing_support::EngineTest {
protected:
    Input& input() { return engine().input(); }
    void Send(const SDL_Event& event) { events_.Handle(event, input(), {640, 360}); }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        Send({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
    }
    void MoveMouse(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    void Key(Uint32 type, SDL_Keycode key) { Send({.key = {.type = type, .keysym = {.sym = key}}}); }
    // Advances a frame on each call, so the order and number of calls in a test matter.
    std::vector<TouchPhase> NextPhases() {
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input().touches()) phases.push_back(touch.phase);
        return phases;
    }

    SdlEvents events_;
};

TEST_F(SdlEventsTest, TheMouseIsAFingerInScreenPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 90);
    MoveMouse(110, 90);
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    // Two pixels a point, and y turned to grow upward: x is 100 * 2 = 200, y is (360 - 90) * 2 =
    // 540.
    EXPECT_EQ(input().GetTouch(0).position, Vec2(200, 540));
    EXPECT_TRUE(input().PrimaryPressed());
    EXPECT_THAT(NextPhases(), ElementsAre(Moved));
    EXPECT_EQ(input().GetTouch(0).deltaPosition, Vec2(20, 0));
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
    Mouse(SDL_MOUSEBUTTONUP, 110, 90);
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));

    MoveMouse(320, 180);
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    // SDL makes such mouse events out of real touches; taking them would count a finger twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(NextPhases(), ElementsAre());
    EXPECT_EQ(input().pointerPosition(), Vec2(640, 360));
}

TEST_F(SdlEventsTest, ADoubleClickWithinOneSlowFrameIsTwoWholeTouches) {
    for (int click = 0; click < 2; ++click) {
        Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
        Mouse(SDL_MOUSEBUTTONUP, 5, 5);
    }
    for (TouchPhase phase : {Began, Ended, Began, Ended}) EXPECT_THAT(NextPhases(), ElementsAre(phase));
}

TEST_F(SdlEventsTest, SpaceRestsASecondFingerUntilTheWindowLosesFocus) {
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 100);
    Step();
    Key(SDL_KEYDOWN, SDLK_SPACE);
    ASSERT_THAT(NextPhases(), ElementsAre(Stationary, Began));
    // The mouse rests at x = 500 * 2 = 1000; the space finger lands in the other half.
    EXPECT_LT(input().GetTouch(1).position.x, 640);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled, Canceled));
}

TEST_F(SdlEventsTest, WhileTypingKeysArriveInOrderAndSpaceIsNoFinger) {
    input().SetTyping(true);
    Key(SDL_KEYDOWN, SDLK_SPACE);
    // A typed space comes both as a key and as text; the text alone makes the stroke. Backspace
    // has no text, so its key does.
    Send({.text = {SDL_TEXTINPUT, 0, 0, " "}});
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYUP, SDLK_BACKSPACE);
    EXPECT_THAT(NextPhases(), ElementsAre());
    EXPECT_THAT(input().keyStrokes(), ElementsAre(KeyStroke(" "), KeyStroke(EditKey::Backspace)));
}

TEST_F(SdlEventsTest, SpreadingTwoFingersAndTurningTheWheelBothPinch) {
    Finger(SDL_FINGERDOWN, -7, 0.25f, 0.5f);
    // An id cut to 32 bits would become 0 here.
    Finger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.5f);
    Step();
    Finger(SDL_FINGERMOTION, 1LL << 40, 0.75f, 0.5f);
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    // Fingers are placed in fractions of the window: the gap grows from 0.25 * 1280 = 320 to 640
    // pixels.
    EXPECT_FLOAT_EQ(input().PinchDelta(), 320);

    input().CancelTouches();
    Step();
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}});
    Step();
    EXPECT_LT(input().PinchDelta(), 0);
}

}  // namespace
}  // namespace engine
