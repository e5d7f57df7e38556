/*
 * Checks the engine's event paths from cause to effect: raised signals, component callbacks,
 * messages sent by object name, log messages, pointer input and parsed scripts. The
 * EngineEventsTest cases run inside an engine whose frames they advance with Step; the others
 * build what they test directly. Input and log messages are queued before they are seen, so
 * BeginFrame, Dispatch or Step has to come between causing such an event and checking it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/script.h"
#include "support/engine_test.h"

using namespace engine;
using testing_support::EngineTest;

// Outside the unnamed namespace so that a stack trace can name it.
[[gnu::noinline]] void ThrowFromDeepInside() {
    throw std::out_of_range("index 7");
}

namespace {

// The first raise calls a, which removes itself and c, so c is skipped although it was connected
// when the raise began, and b still runs. The second raise finds b alone, which makes a, b, b.
TEST(SignalTest, HandlersMayDisconnectThemselvesAndOthersDuringARaise) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection a, b, c;
    a = signal.Connect([&](int) {
        calls.push_back("a");
        a.Disconnect();
        // Reads a capture after the handler has removed itself, so the signal must keep the
        // closure alive until this call returns.
        c.Disconnect();
    });
    b = signal.Connect([&](int) { calls.push_back("b"); });
    c = signal.Connect([&](int) { calls.push_back("c"); });
    signal(1);
    signal(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(signal.HandlerCount(), 1u);
}

TEST(SignalTest, ConnectionEndsWithItsScope) {
    Signal<> signal;
    int n = 0;
    {
        auto scoped = signal.Connect([&] { ++n; });
        signal();
    }
    signal();
    EXPECT_EQ(n, 1);
}

using EngineEventsTest = EngineTest;

TEST_F(EngineEventsTest, ConnectionTrackedByAComponentGoesWithIt) {
    // Static because a local class cannot use the automatic variables of the function around it.
    // The count reaches the listener through a pointer for the same reason.
    static Signal<> changed;
    struct Listener : Component {
        int* count = nullptr;
        void Awake() override {
            Track(changed.Connect([this] { ++*count; }));
        }
    };
    int count = 0;
    auto* o = GameObject::Create("L");
    // The handler reads the pointer when it runs, not when Awake connects it, so setting it before
    // the first raise is early enough.
    o->AddComponent<Listener>()->count = &count;
    changed();
    GameObject::Destroy(o);
    Step();
    changed();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(changed.HandlerCount(), 0u);
}

TEST_F(EngineEventsTest, ThrownErrorInUpdateIsLoggedAsExceptionAndOthersStillRun) {
    struct Thrower : Component {
        void Update() override { ThrowFromDeepInside(); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("C")->AddComponent<Counter>();
    Step(3);
    EXPECT_EQ(counter->updates, 3);
    const auto& messages = logs_.messages();
    // Three exceptions in three frames show that a component that threw is updated again. The
    // assertion also guards the iterator below, which would otherwise be end().
    ASSERT_EQ(logs_.Count(LogType::Exception, "index 7"), 3);
    auto it =
        std::find_if(messages.begin(), messages.end(), [](auto& m) { return m.type == LogType::Exception; });
    EXPECT_NE(it->text.find("std::out_of_range"), std::string::npos);
    EXPECT_NE(it->stackTrace.find("ThrowFromDeepInside"), std::string::npos) << it->stackTrace;
}

TEST_F(EngineEventsTest, MessagesReachEveryComponentOfTheNamedObject) {
    struct Receiver : Component {
        std::string got;
        void OnMessage(std::string_view method, std::string_view arg) override {
            got = std::string(method) + ":" + std::string(arg);
        }
    };
    auto* r = GameObject::Create("SaveTransfer")->AddComponent<Receiver>();
    EXPECT_TRUE(engine().SendMessage("SaveTransfer", "OnDocumentResult", "exported"));
    EXPECT_EQ(r->got, "OnDocumentResult:exported");
    EXPECT_FALSE(engine().SendMessage("Nobody", "X"));
}

TEST(LogHubTest, EarlyMessagesReachALateCapture) {
    LogHub::SetEcho(false);
    LogHub::ResetForTests();
    Log::Warning("before capture");
    LogHub::Dispatch();
    std::vector<std::string> seen;
    // The warning went out before anyone subscribed. Passing true asks for such earlier messages
    // too, and they must arrive ahead of new ones.
    auto c = LogHub::Subscribe([&](const LogMessage& m) { seen.push_back(m.text); }, true);
    Log::Info("after capture");
    LogHub::Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"before capture", "after capture"}));
}

TEST(InputTest, TouchPhasesFromPointerEvents) {
    Input input;
    input.PointerDown(0, {10, 10});
    input.PointerUp(0, {10, 10});  // pressed and released between two frames
    input.BeginFrame();
    // A tap shorter than a frame is still spread over two, Began and then Ended, and the touch is
    // gone in the third.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    input.PointerDown(3, {0, 0});
    input.BeginFrame();
    input.BeginFrame();
    // GetTouch takes a position among the current touches, not a pointer id, so pointer 3 is touch
    // 0. Two frames have begun because the first after a press reports Began.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.PointerMove(3, {5, 0});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{5, 0}));
    input.CancelTouches();
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(ScriptTest, ParsesEveryStepAndRejectsBadLinesWithTheirNumber) {
    auto ok = ParseScript(
        "# boot\ntap 10 20\ntap @Canvas/Map\nhold 1 2 0.5\nswipe 0 0 100 0 0.2\nwait 30\nwait 1.5s\n"
        "screenshot out.png\nquit\n");
    ASSERT_TRUE(ok.ok()) << ok.error;
    ASSERT_EQ(ok.steps.size(), 8u);
    EXPECT_EQ(ok.steps[1].target, "Canvas/Map");
    EXPECT_EQ(ok.steps[4].frames, 30);
    EXPECT_DOUBLE_EQ(ok.steps[5].seconds, 1.5);

    // A byte order mark before the first step is skipped, a # ends the line even when it touches a
    // number, and a line with nothing but a comment makes no step.
    const auto marked = ParseScript("\xEF\xBB\xBFtap 10 20 # the Ok button\nwait 3#frames\n  # aside\n");
    ASSERT_TRUE(marked.ok()) << marked.error;
    ASSERT_EQ(marked.steps.size(), 2u);
    EXPECT_EQ(marked.steps[0].from, (Vec2{10, 20}));
    EXPECT_EQ(marked.steps[1].frames, 3);

    struct Case {
        const char* text;
        const char* error;
    };
    // Blank lines count towards the line number. A swipe of zero length in time and a negative
    // hold are refused, as are numbers that are not finite, including 1e999, which overflows.
    for (auto c :
         {Case{"tap 10", "line 1: expected: tap"}, Case{"\n\nwait soon", "line 3: expected: wait"},
          Case{"swipe 0 0 1 1 0", "line 1: expected: swipe"}, Case{"jump 1 2", "line 1: unknown step 'jump'"},
          Case{"hold 1 2 -1", "line 1: expected: hold"}, Case{"quit now", "line 1: expected: quit"},
          Case{"tap nan 4", "line 1: expected: tap"}, Case{"tap 1 -inf", "line 1: expected: tap"},
          Case{"wait 1\nhold 1 2 inf", "line 2: expected: hold"},
          Case{"swipe 0 0 nan 1 1", "line 1: expected: swipe"},
          Case{"swipe 0 0 1 1 infinity", "line 1: expected: swipe"},
          Case{"wait nans", "line 1: expected: wait"}, Case{"wait infs", "line 1: expected: wait"},
          Case{"tap 1e999 2", "line 1: expected: tap"}}) {
        auto r = ParseScript(c.text);
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave " << r.error;
    }
}

TEST_F(EngineEventsTest, ScriptedTapArrivesAsBeganThenEnded) {
    auto script = ParseScript("wait 1\ntap 100 200\nquit\n");
    ScriptRunner runner(script.steps, nullptr, nullptr);
    std::vector<TouchPhase> phases;
    while (runner.BeforeFrame(engine().input())) {
        Step();
        for (auto& t : engine().input().touches()) phases.push_back(t.phase);
    }
    // The loop ends without a Step once BeforeFrame returns false, so one more frame lets a phase
    // that is still pending show up.
    Step();
    for (auto& t : engine().input().touches()) phases.push_back(t.phase);
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace
