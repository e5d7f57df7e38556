/*
 * Checks the order in which components wake, start, update and end, along with service lifetimes,
 * object lookup and transforms. The order tests hand one list, trace, to recording components,
 * advance frames with Step, and compare the list with an exact sequence, so an extra or repeated
 * callback fails as surely as a missing one. Clearing the list between phases limits a comparison
 * to what happened since. The service tests end engine_ themselves to see what runs at shutdown,
 * then put a new engine in its place before asking for services again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/engine.h"
#include "support/engine_test.h"
#include "support/step_recorder.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::StepRecorder;

namespace {

class LifecycleTest : public EngineTest {
protected:
    // The engine must end here, while trace is still alive. Members of this class are destroyed
    // before those of the base, so an engine left to the base would let dying components write
    // into a list that is gone.
    ~LifecycleTest() override { engine_.reset(); }
    std::vector<std::string> trace;
};

// Objects of one scene go through each phase together: B wakes before A starts, although A was
// made first. Within a phase the order of making holds.
TEST_F(LifecycleTest, SceneObjectsAllWakeBeforeAnyStartsAndStartPrecedesFirstUpdate) {
    SceneDefinition def{"Two",
                        {[this] {
                             auto* a = GameObject::Create("A");
                             a->AddComponent<StepRecorder>(trace, "a");
                         },
                         [this] {
                             auto* b = GameObject::Create("B");
                             b->AddComponent<StepRecorder>(trace, "b");
                         }}};
    engine().scenes().Register(5, def);
    engine().scenes().LoadSceneAsync(5);
    Step(6);
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                         "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(trace, expected);
}

// Nothing wakes under an inactive root, even after a frame. Activation then wakes the root's
// component before the child's, and d, being disabled, gets no further than Awake.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentStartsOnlyWhenEnabled) {
    auto* root = GameObject::Create("Root");
    root->SetActive(false);
    auto* child = GameObject::Create("Child", root);
    child->AddComponent<StepRecorder>(trace, "c");
    Step();
    EXPECT_TRUE(trace.empty());

    auto* d = root->AddComponent<StepRecorder>(trace, "d");
    d->SetEnabled(false);
    root->SetActive(true);
    Step();
    // Awake runs for a disabled component; OnEnable and Start do not.
    EXPECT_EQ(trace, (std::vector<std::string>{"d.Awake", "c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    // The next list shows d alone although c is still active, because a recorder notes just its
    // first Update.
    trace.clear();
    d->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"d.OnEnable", "d.Start", "d.Update"}));
}

// Switching the root off and on reaches the child's component at once, without a frame between.
// Start has already run for it, so the later Step adds nothing to the list.
TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesWithoutSecondStart) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    child->AddComponent<StepRecorder>(trace, "c");
    Step();
    trace.clear();
    root->SetActive(false);
    // The child's own flag stays set while the root is off; that is how reactivating the root
    // brings the child back without touching it.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    root->SetActive(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

// Activation has to mark the whole subtree active before it calls OnEnable, or Shy would see an
// inactive child. It must also cope with the callback undoing the activation: the child's recorder
// then never wakes, so trace stays empty.
TEST_F(LifecycleTest, OnEnableFindsItsChildrenActiveAndMayHideItsOwnObjectAgain) {
    struct Shy : Component {
        bool sawChildActive = false;
        void OnEnable() override {
            sawChildActive = gameObject().GetChild(0)->activeInHierarchy();
            gameObject().SetActive(false);
        }
    };
    auto* view = GameObject::Create("View");
    view->SetActive(false);
    auto* child = GameObject::Create("Child", view);
    child->AddComponent<StepRecorder>(trace, "child");
    auto* shy = view->AddComponent<Shy>();

    view->SetActive(true);
    Step();

    EXPECT_TRUE(shy->sawChildActive);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, WhatAFrameMakesStartsBeforeThatFrameIsDrawn) {
    auto* maker = GameObject::Create("Maker")->AddComponent<Component>();
    // A delay of zero runs the call within the next Step. The new object wakes and starts in that
    // same frame, but has no Update yet.
    maker->Invoke("Make", 0.0,
                  [this] { GameObject::Create("Made")->AddComponent<StepRecorder>(trace, "made"); });
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"made.Awake", "made.OnEnable", "made.Start"}));
}

// Updates go in the order the components were made, whatever was destroyed, disabled or made in between,
// and what a frame makes first updates in the next.
TEST_F(LifecycleTest, UpdatesKeepTheOrderOfMakingAsComponentsComeAndGo) {
    struct Ticker : Component {
        Ticker(std::vector<std::string>& trace, std::string id) : trace_(trace), id_(std::move(id)) {}
        std::function<void()> onUpdate;
        void Update() override {
            trace_.push_back(id_);
            // The callback is moved out before it is called, so it runs once and later frames just
            // record the id.
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
        void LateUpdate() override { trace_.push_back(id_ + ".late"); }
        std::vector<std::string>& trace_;
        std::string id_;
    };
    const auto tick = [&](const char* id) { return GameObject::Create(id)->AddComponent<Ticker>(trace, id); };
    auto* a = tick("a");
    // A component without an Update of its own sits between a and b, and must leave no gap or
    // entry in the order.
    GameObject::Create("Still")->AddComponent<Component>();
    auto* b = tick("b");
    auto* c = tick("c");
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));

    trace.clear();
    // Here a destroys b before b's turn, so b misses both Update and LateUpdate in this very
    // frame. The object d, made during c's Update, misses Update but does get LateUpdate.
    a->onUpdate = [&] { GameObject::Destroy(&b->gameObject()); };
    c->onUpdate = [&] { tick("d"); };
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "c", "a.late", "c.late", "d.late"}));

    trace.clear();
    // One list covers two frames: a is absent from the first and is back in front of c in the
    // second, so enabling again does not move it to the end.
    a->SetEnabled(false);
    Step();
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"c", "d", "c.late", "d.late", "a", "c", "d", "a.late",
                                               "c.late", "d.late"}));
}

// The count goes from 5 to 6 when Counter's component is destroyed during shutdown, and the
// service reports it afterwards. A result of tally.5 would mean the service ended too early.
TEST_F(LifecycleTest, ServicesOutlastTheObjectsAndEndWithTheirEngine) {
    struct Tally {
        int count = 0;
        std::vector<std::string>* trace = nullptr;
        ~Tally() {
            if (trace) trace->push_back("tally." + std::to_string(count));
        }
    };
    struct CountsItsEnd : Component {
        void OnDestroy() override { ++Service<Tally>().count; }
    };
    Service<Tally>().count = 5;
    Service<Tally>().trace = &trace;
    GameObject::Create("Counter")->AddComponent<CountsItsEnd>();

    engine_.reset();
    EXPECT_EQ(trace, std::vector<std::string>{"tally.6"});
    // A new engine makes a new Tally with count 0 and a null trace, so its own end writes nothing.
    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(Service<Tally>().count, 0);
}

// Has no kOnlyMemory mark, so its destructor runs in both kinds of shutdown.
struct Writer {
    std::vector<std::string>* trace = nullptr;
    ~Writer() {
        if (trace) trace->push_back("writer");
    }
};
struct HoldsOnlyMemory {
    std::vector<std::string>* trace = nullptr;
    ~HoldsOnlyMemory() {
        if (trace) trace->push_back("memory");
    }
    // Marks the type as one whose destructor may be skipped once LeaveMemoryToTheSystem has been
    // called. A type that must do something at its end, as Writer does, cannot carry it.
    static constexpr bool kOnlyMemory = true;
};

// The first round is an ordinary shutdown, where the service asked for last ends first: memory,
// then writer. In the second round the marked service is left undestroyed and just writer appears.
TEST_F(LifecycleTest, AnEngineThatEndsItsProcessLeavesOnlyWhatHoldsOnlyMemory) {
    for (const bool endsTheProcess : {false, true}) {
        trace.clear();
        Service<Writer>().trace = &trace;
        Service<HoldsOnlyMemory>().trace = &trace;
        if (endsTheProcess) engine_->services().LeaveMemoryToTheSystem();
        engine_.reset();
        const std::vector<std::string> ended =
            endsTheProcess ? std::vector<std::string>{"writer"} : std::vector<std::string>{"memory", "writer"};
        EXPECT_EQ(trace, ended);
        // The second round and the check below both need a live engine to supply services.
        engine_ = std::make_unique<Engine>();
        EXPECT_EQ(Service<HoldsOnlyMemory>().trace, nullptr) << "a new engine makes its own";
    }
}

// Destroying the object twice and its child as well must still give one OnDisable and one
// OnDestroy. Lookup by name stops finding the object at once, while the weak reference holds until
// Step completes the frame.
TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndSeenOnce) {
    auto* o = GameObject::Create("Doomed");
    auto* child = GameObject::Create("Child", o);
    child->AddComponent<StepRecorder>(trace, "c");
    Step();
    trace.clear();
    WeakRef<GameObject> ref(o);
    GameObject::Destroy(o);
    GameObject::Destroy(o);
    GameObject::Destroy(child);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    auto* o = GameObject::Create("Keep");
    auto* t = o->AddComponent<StepRecorder>(trace, "t");
    Step();
    trace.clear();
    // Destroying through the component pointer removes that component alone; the object can still
    // be found by name afterwards.
    GameObject::Destroy(t);
    Step();
    EXPECT_EQ(o->GetComponent<StepRecorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Keep"), o);
    EXPECT_EQ(trace, (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
}

// FindPath takes names below the object it is called on, whereas Path includes the root's own
// name. Searches leave out inactive objects unless asked: of the two recorders below root, one is
// counted by default and two with true.
TEST_F(LifecycleTest, FindsByNameTagPathAndComponentsBelow) {
    auto* root = GameObject::Create("Root");
    root->SetTag("Level");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", a);
    auto* c = GameObject::Create("c", b);
    c->AddComponent<StepRecorder>(trace, "c");
    auto* hidden = GameObject::Create("hidden", root);
    hidden->AddComponent<StepRecorder>(trace, "h");
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::FindWithTag("Level"), root);
    EXPECT_EQ(root->FindPath("a/b/c"), c);
    EXPECT_EQ(root->FindPath("a/x/c"), nullptr);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("hidden"), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<StepRecorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<StepRecorder>(true).size(), 2u);
    EXPECT_EQ(c->Path(), "Root/a/b/c");
}

TEST_F(LifecycleTest, WorldPositionFollowsParentScaleAndMirroring) {
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 5, 0});
    parent->transform().SetLocalScale({-2, 2, 1});
    auto* child = GameObject::Create("C", parent);
    child->transform().SetLocalPosition({1, 1, 0});
    // Scale applies before the parent's offset: x is 10 + (-2 * 1) = 8 and y is 5 + 2 * 1 = 7.
    // Setting the world position to zero inverts this: (0 - 10) / -2 = 5 and (0 - 5) / 2 = -2.5.
    EXPECT_EQ(child->transform().position(), (Vec3{8, 7, 0}));
    child->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(child->transform().localPosition(), (Vec3{5, -2.5f, 0}));
}

// The map to the world is kept between reads; each step reads it, so a step that fails to drop it shows.
TEST_F(LifecycleTest, AKeptWorldMapFollowsEveryMoveAboveIt) {
    auto* grandparent = GameObject::Create("G");
    auto* parent = GameObject::Create("P", grandparent);
    auto* child = GameObject::Create("C", parent);
    auto* elsewhere = GameObject::Create("E");
    elsewhere->transform().SetLocalPosition({0, -5, 0});
    child->transform().SetLocalPosition({1, 0, 0});
    // The steps build on each other, so their order matters. After the grandparent moves to 10 and
    // the parent turns by 90 degrees, the child's offset (1, 0) points up, giving (10, 1);
    // doubling the scale gives (10, 2). Moving the child to (0, 1) turns into (-1, 0), doubled to
    // (-2, 0), hence (8, 0).
    const struct {
        const char* move;
        std::function<void()> make;
        Vec2 origin;
    } steps[] = {
        {"none", [] {}, {1, 0}},
        {"the grandparent moves",
         [&] {
             grandparent->transform().SetLocalPosition({10, 0, 0});
         },
         {11, 0}},
        {"the parent turns", [&] { parent->transform().SetLocalRotation(90); }, {10, 1}},
        {"the grandparent grows",
         [&] {
             grandparent->transform().SetLocalScale({2, 2, 1});
         },
         {10, 2}},
        {"the child moves",
         [&] {
             child->transform().SetLocalPosition({0, 1, 0});
         },
         {8, 0}},
        {"the child goes elsewhere", [&] { child->SetParent(elsewhere); }, {0, -4}},
        {"its new parent moves",
         [&] {
             elsewhere->transform().SetPosition({3, 3, 0});
         },
         {3, 4}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.move);
        (void)parent->transform().LocalToWorld();  // kept above, and not yet below
        step.make();
        const Vec2 origin = child->transform().LocalToWorld().origin;
        // Compared with a tolerance because the quarter turn goes through floating point.
        EXPECT_NEAR(origin.x, step.origin.x, 1e-4f);
        EXPECT_NEAR(origin.y, step.origin.y, 1e-4f);
    }
}

}  // namespace
