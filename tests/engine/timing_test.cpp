/*
 * Drives delayed calls, routines, background work and frame pacing through time the tests control.
 * Step and StepSeconds run frames of the engine, and what fires in them leaves marks in a Host or
 * in a local counter, which are then compared in order. A routine runs at once up to its first
 * wait and goes on only in later frames, so checks before and after a step tell the two parts
 * apart. The pacer needs no engine: it gets a clock and a sleep function made of local variables.
 */
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "engine/core/task.h"
#include "support/engine_test.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Host : public Component {
public:
    std::vector<std::string> fired;

    // The mark is taken by value because it must live in the coroutine while it waits; a reference
    // to the caller's temporary string would dangle after the first suspension.
    Routine WaitThenMark(double seconds, std::string mark) {
        co_await WaitForSeconds(seconds);
        fired.push_back(std::move(mark));
    }
    Routine Outer() {
        fired.push_back("outer-begin");
        co_await WaitThenMark(0.5, "inner");
        fired.push_back("outer-end");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.25);
        fired.push_back("real");
    }
    // Counts before waiting, so starting it already adds one. It never ends by itself, and the
    // counter must outlive it.
    Routine Frames(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // The wait moves the throw into a later frame, so it reaches the engine's loop and not the
        // caller of StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
};

using DelayedCallTest = EngineTest;

TEST_F(DelayedCallTest, CancelByNameStopsEveryPendingCallOfThatName) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->Invoke("A", 0.1, [host] { host->fired.push_back("A1"); });
    host->Invoke("A", 0.2, [host] { host->fired.push_back("A2"); });
    host->Invoke("B", 0.2, [host] { host->fired.push_back("B"); });
    EXPECT_TRUE(host->IsInvoking("A"));
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    StepSeconds(0.5);
    EXPECT_EQ(host->fired, std::vector<std::string>{"B"});
}

TEST_F(DelayedCallTest, FiresInDueOrderAlsoWhileInactiveButNotAfterDestroy) {
    auto* o = GameObject::Create("H");
    auto* host = o->AddComponent<Host>();
    // Registered in the reverse of their due order, so firing in order of registration would show.
    host->Invoke("late", 0.3, [host] { host->fired.push_back("late"); });
    host->Invoke("early", 0.1, [host] { host->fired.push_back("early"); });
    o->SetActive(false);
    StepSeconds(0.35);
    EXPECT_EQ(host->fired, (std::vector<std::string>{"early", "late"}));

    // A local flag, because the host is gone by the time it is read.
    bool ran = false;
    host->Invoke("never", 0.1, [&ran] { ran = true; });
    GameObject::Destroy(o);
    StepSeconds(0.5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine().pendingInvokeCount(), 0u);
}

TEST_F(DelayedCallTest, RepeatingCallKeepsItsRhythmWithoutBursts) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int count = 0;
    host->InvokeRepeating("tick", 0.0, 1.0, [&count] { ++count; });
    StepSeconds(3.05);
    EXPECT_EQ(count, 4);  // at 0, 1, 2 and 3 s
    // Raised so that the limit on a frame's length does not cut the 10 s step short.
    engine().time().maximumDeltaTime = 100.0f;
    engine().Step(10.0);  // one very slow frame fires once, not ten times
    EXPECT_EQ(count, 5);
}

TEST_F(DelayedCallTest, GameTimeStandsStillAtTimeScaleZero) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartRoutine(host->WaitThenMark(0.1, "game"));
    host->StartRoutine(host->Realtime());
    Time::SetTimeScale(0.0f);
    // One second of real time passes the 0.25 s wait, while the game clock does not move towards
    // its 0.1 s.
    StepSeconds(1.0);
    EXPECT_EQ(host->fired, std::vector<std::string>{"real"});
    Time::SetTimeScale(1.0f);
    StepSeconds(0.2);
    EXPECT_EQ(host->fired, (std::vector<std::string>{"real", "game"}));
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->fired, std::vector<std::string>{"outer-begin"});  // ran at once up to its first wait
    // At 0.4 s the inner wait of 0.5 s still holds up both routines; the next step brings the
    // total to 0.6 s. The count of zero then shows that neither stays behind.
    StepSeconds(0.4);
    EXPECT_EQ(host->fired.size(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(host->fired, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
    EXPECT_EQ(engine().routineCount(), 0u);
}

TEST_F(RoutineTest, HostedOnSurvivorItOutlivesTheObjectThatStartedIt) {
    auto* survivor = GameObject::Create("Loader");
    GameObject::DontDestroyOnLoad(survivor);
    auto* loaderHost = survivor->AddComponent<Host>();
    auto* starter = GameObject::Create("Starter")->AddComponent<Host>();
    // The starter hands its work to the surviving host and is destroyed.
    loaderHost->StartRoutine(loaderHost->WaitThenMark(0.2, "done"));
    GameObject::Destroy(&starter->gameObject());
    StepSeconds(0.3);
    EXPECT_EQ(loaderHost->fired, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, StopsWithItsHostDestroyedOrDeactivated) {
    int ticks = 0;
    auto* o = GameObject::Create("H");
    auto* host = o->AddComponent<Host>();
    host->StartRoutine(host->Frames(&ticks));
    Step(3);
    EXPECT_EQ(ticks, 4);  // once at start, then once a frame
    o->SetActive(false);
    Step(3);
    EXPECT_EQ(ticks, 4);
    o->SetActive(true);
    // The fifth tick is this new routine's immediate start. Destroying the host before the next
    // frame allows no sixth.
    EXPECT_FALSE(host->StartRoutine(host->Frames(&ticks)).state.expired());
    GameObject::Destroy(o);
    Step(3);
    EXPECT_EQ(ticks, 5);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndTheFrameGoesOn) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->WaitThenMark(0.05, "other"));
    // Five frames are enough for the 0.05 s wait, and the throw comes in between.
    Step(5);
    EXPECT_EQ(logs_.Count(LogType::Exception, "routine broke"), 1);
    EXPECT_EQ(host->fired, std::vector<std::string>{"other"});
}

TEST_F(RoutineTest, BackgroundResultContinuesOnTheMainThreadAndDiesWithItsHost) {
    struct Waiter : Component {
        std::thread::id continuedOn;
        int value = 0;
        Routine Await(Future<int> f) {
            value = co_await f;
            continuedOn = std::this_thread::get_id();
        }
    };
    auto* waiter = GameObject::Create("W")->AddComponent<Waiter>();
    // Holds the worker back until the routine is waiting. Without it the future might be ready
    // before the co_await, and the hand-over from another thread would not be tested.
    std::latch awaited(1);
    auto future = engine().workers().Run([&awaited] {
        awaited.wait();
        return 42;
    });
    waiter->StartRoutine(waiter->Await(future));
    awaited.count_down();
    while (!future.IsReady()) std::this_thread::yield();
    // The result is ready, but the routine gets it only when the main thread runs a frame.
    EXPECT_EQ(waiter->value, 0);
    Step();
    EXPECT_EQ(waiter->value, 42);
    EXPECT_EQ(waiter->continuedOn, std::this_thread::get_id());

    // Posted work whose owner is gone is dropped.
    auto* gone = GameObject::Create("Gone")->AddComponent<Waiter>();
    bool ran = false;
    // Taken while the component still exists, since it cannot be asked for one after its
    // destruction.
    auto token = gone->lifeToken();
    GameObject::Destroy(&gone->gameObject());
    Step();
    // The join makes sure the work is queued before the next frames run, so a false flag means it
    // was dropped and not merely late.
    std::thread([&] { engine().mainThread().Post(token, [&ran] { ran = true; }); }).join();
    Step(2);
    EXPECT_FALSE(ran);
}

TEST(FramePacerTest, SleepsToTheTargetAndDoesNotCatchUpAfterASlowFrame) {
    double now = 0.0;
    std::vector<double> sleeps;
    // The fake sleep moves the clock on by the time asked for, as a real one would. At 10 frames a
    // second the first sleep runs from 0.02 to 0.1. The slow frame ends at 0.6, past its due time,
    // so no sleep follows and counting restarts there; the last sleep runs from 0.61 to 0.7.
    // Holding on to the old schedule would have skipped that sleep to catch up.
    FramePacer pacer([&] { return now; },
                     [&](double s) {
                         sleeps.push_back(s);
                         now += s;
                     });
    pacer.WaitForNextFrame(10);  // first frame: no wait
    now += 0.02;
    pacer.WaitForNextFrame(10);  // 0.08 s left of the 0.1 s frame
    now += 0.5;                  // a slow frame
    pacer.WaitForNextFrame(10);
    now += 0.01;
    pacer.WaitForNextFrame(10);
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_NEAR(sleeps[0], 0.08, 1e-9);
    EXPECT_NEAR(sleeps[1], 0.09, 1e-9);  // counted from the end of the slow frame
}

}  // namespace
