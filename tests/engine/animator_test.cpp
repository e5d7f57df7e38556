/*
 * Drives an Animator through one small controller and checks what it leaves behind in the scene:
 * transforms, colour, the active flag, received events, entered states and log lines. A test sets
 * parameters, which read back at once, and then moves time on, either in many frames or in one
 * long step, for the state to follow. Rest values come from the fixture, and clips are expected to
 * work relative to them. The last two tests need no scene: one parses faulty controllers, the
 * other samples a Curve.
 */
#include "engine/figure/animator.h"

#include <gmock/gmock.h>

#include "engine/core/tinted.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// The two transitions without a "from" can fire in whichever state is current, Swing itself
// included. At the end of Swing both of its own transitions match while isWalking is true, so the
// first one listed has to win for Walk to follow. Swing's events stand out of time order here, yet
// the tests expect them sorted: Begin at 0, Hit at 0.05, End at 0.125.
constexpr const char* kController = R"({
  "parameters": {"isWalking": "bool", "move": "int", "attack": "trigger"},
  "objects": {"arm": "Body/Arm"},
  "states": {
    "Idle": {"behaviours": ["Entered"]},
    "Walk": {"clip": "Walk", "loop": true},
    "Swing": {"clip": "Swing", "behaviours": ["Entered"]},
    "Glow": {"clip": "Glow"}
  },
  "transitions": [
    {"to": "Swing", "trigger": "attack", "when": {"move": 0}},
    {"to": "Glow", "when": {"move": 2}},
    {"from": "Idle", "to": "Walk", "when": {"isWalking": true}},
    {"from": "Walk", "to": "Idle", "when": {"isWalking": false}, "fade": 0.25},
    {"from": "Swing", "to": "Walk", "atEnd": true, "when": {"isWalking": true}},
    {"from": "Swing", "to": "Idle", "atEnd": true}
  ],
  "clips": {
    "Walk": {"length": 0.125, "tracks": {"arm": {"y": 4}}, "events": [{"time": 0.0625, "method": "Step"}]},
    "Swing": {
      "length": 0.125, "linear": true,
      "tracks": {"arm": {"rotation": [[0, 0], [0.125, 80]], "scale": [[0, 1], [0.125, 3]]}},
      "events": [{"time": 0.125, "method": "End"}, {"time": 0, "method": "Begin"},
                 {"time": 0.05, "method": "Hit", "argument": "light"}]
    },
    "Glow": {
      "length": 0.5,
      "tracks": {"arm": {"color": [1, 0, 0.5], "alpha": [[0, 1], [0.5, 0]],
                         "active": [[0, true], [0.4, false]]}}
    }
  }
})";

struct Receiver : Component {
    void OnMessage(std::string_view method, std::string_view argument) override {
        received.push_back(std::string(method) + "(" + std::string(argument) + ")");
        // The event is noted before the animator is switched off, so the one that disables it
        // still appears in the list. This runs inside the animator's own sending of events, which
        // must cope with being disabled halfway.
        if (method == disableOn) GetComponent<Animator>()->SetEnabled(false);
    }
    std::vector<std::string> received;
    std::string disableOn;
};

struct Paint : Component, Tinted {};

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        // The member initializers below have run by now, so the animator already exists when the
        // behaviour is registered and the rest pose is set. The tests rely on both being picked up
        // afterwards: the entry into Idle is recorded, and clips start from these values.
        Animator::RegisterBehaviour("Entered",
                                    [this](Animator& a) { entered_.push_back(a.CurrentStateName()); });
        arm_->transform().SetLocalPosition({0, 10, 0});
        arm_->transform().SetLocalRotation(5);
        arm_->transform().SetLocalScale({-2, 1, 1});
    }
    // One engine step of the whole length, so that a single update has to cross events, loops and
    // state changes.
    void Run(double seconds) { engine().Step(seconds); }

    GameObject* root_ = GameObject::Create("Figure");
    GameObject* arm_ = GameObject::Create("Arm", GameObject::Create("Body", root_));
    Paint* paint_ = arm_->AddComponent<Paint>();
    Receiver* receiver_ = root_->AddComponent<Receiver>();
    Animator* animator_ = root_->AddComponent<Animator>(AnimatorController::Parse(kController));
    std::vector<std::string> entered_;
};

TEST_F(AnimatorTest, ParametersReadBackAtOnceAndWrongNamesAreLogged) {
    animator_->SetInteger("move", 7);
    animator_->SetBool("isWalking", true);
    // The parameter exists but is an int, so this counts as a wrong name too. Together with the
    // unknown "mood" it makes the two warnings, and the 7 stays untouched.
    animator_->SetBool("move", false);
    EXPECT_EQ(animator_->GetInteger("move"), 7);
    EXPECT_TRUE(animator_->GetBool("isWalking"));
    EXPECT_EQ(animator_->GetInteger("mood"), 0);
    EXPECT_EQ(logs_.Count(LogType::Warning, "no parameter"), 2);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionsAndIsUsedUp) {
    animator_->SetTrigger("attack");
    animator_->ResetTrigger("attack");
    Step();
    animator_->SetInteger("move", 1);
    animator_->SetTrigger("attack");
    Step(3);
    // With move at 1 the condition fails, and the trigger stays pending over the frames instead of
    // being lost.
    EXPECT_TRUE(animator_->IsTriggerSet("attack"));
    EXPECT_THAT(entered_, ElementsAre("Idle"));

    animator_->SetInteger("move", 0);
    Step();
    EXPECT_FALSE(animator_->IsTriggerSet("attack"));
    // Swing is still playing here. Its transition has no "from", so the new trigger starts Swing
    // again, which gives the second "Swing" entry before the clip runs out into Idle.
    animator_->SetTrigger("attack");
    StepSeconds(1);
    EXPECT_THAT(entered_, ElementsAre("Idle", "Swing", "Swing", "Idle"));
}

TEST_F(AnimatorTest, OneLongStepSendsEveryEventInOrderAcrossStatesAndLoops) {
    animator_->speed = 2;
    animator_->SetBool("isWalking", true);
    animator_->SetTrigger("attack");
    // At speed 2 this is 0.4 s of clip time. Swing uses 0.125 and sends its three events, leaving
    // 0.275 for Walk, whose Step falls at 0.0625 and, one loop later, at 0.1875. The next would be
    // at 0.3125, too late.
    Run(0.2);
    EXPECT_THAT(receiver_->received, ElementsAre("Begin()", "Hit(light)", "End()", "Step()", "Step()"));
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");
}

TEST_F(AnimatorTest, AReceiverThatDisablesTheAnimatorHoldsBackTheLaterEvents) {
    receiver_->disableOn = "Hit";
    animator_->SetTrigger("attack");
    Run(0.2);
    // The animator is off during this step, so End stays pending. It is neither sent now nor
    // forgotten, and arrives in the first step after enabling.
    Run(0.2);
    EXPECT_THAT(receiver_->received, ElementsAre("Begin()", "Hit(light)"));
    animator_->SetEnabled(true);
    Step();
    EXPECT_THAT(receiver_->received, ElementsAre("Begin()", "Hit(light)", "End()"));
}

TEST_F(AnimatorTest, ClipsMoveFromTheRestPoseAndStandStillAtTimeScaleZero) {
    animator_->SetTrigger("attack");
    // A quarter of Swing's 0.125 s. Its linear tracks stand at rotation 20 and scale 1.5 there:
    // the rotation is added to the rest value 5, while the scale multiplies x and y, so -2 becomes
    // -3 and the mirroring survives. z keeps its 1.
    Run(0.03125);
    receiver_->received.clear();
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(arm_->transform().localRotation(), 5 + 20);
    EXPECT_EQ(arm_->transform().localScale(), Vec3(-3, 1.5f, 1));
    EXPECT_THAT(receiver_->received, IsEmpty());

    Time::SetTimeScale(1);
    Run(0.2);
    // Idle has no clip, so leaving Swing must put the rest values back exactly, with no remainder
    // from the last pose.
    EXPECT_EQ(arm_->transform().localRotation(), 5);
    EXPECT_EQ(arm_->transform().localScale(), Vec3(-2, 1, 1));
}

TEST_F(AnimatorTest, AFadeBlendsBackToRestAndSurvivesADestroyedObject) {
    animator_->SetBool("isWalking", true);
    Step();
    animator_->SetBool("isWalking", false);
    // Half of the 0.25 s fade. Walk holds y at 4 above the rest value 10, and half of that offset
    // is left, hence 12.
    Run(0.125);
    EXPECT_FLOAT_EQ(arm_->transform().localPosition().y, 12);
    // The arm goes away while the fade still writes to it, so the animator must notice that its
    // target is gone.
    GameObject::Destroy(arm_);
    Step(30);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AWidgetMovesFromItsAnchoredPosition) {
    auto& rect = ui::RectTransform::Of(*arm_);
    rect.Place(ui::anchor::kTop, {0, -30}, {10, 10});
    animator_->SetBool("isWalking", true);
    Step();
    // The track's y of 4 is added to the anchored -30, not to the local position that the fixture
    // set.
    EXPECT_EQ(rect.anchoredPosition, Vec2(0, -26));
}

TEST_F(AnimatorTest, AHeldConditionPlaysColourAndActiveTracksToTheirEnd) {
    animator_->SetInteger("move", 2);
    Run(0.125);
    // The condition move == 2 still holds and its transition fits any state, but Glow must not
    // start over. Only an uninterrupted clip is at 0.25 s now, halfway down the alpha track at
    // 0.5; a restart would leave it higher.
    Run(0.125);
    EXPECT_EQ(paint_->color, (Color{1, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(arm_->activeSelf());
    StepSeconds(1);
    // The arm is switched off at 0.4 s, but alpha still has to reach its last key at 0.5 s, so
    // tracks go on writing to an inactive object.
    EXPECT_EQ(paint_->color.a, 0);
    EXPECT_FALSE(arm_->activeSelf());
}

TEST_F(AnimatorTest, AMissingControllerIsLoggedOnceAndDoesNothing) {
    // Two animators ask for the same path, and only one error is expected between them.
    for (int i = 0; i < 2; ++i) GameObject::Create("Broken")->AddComponent<Animator>("Animators/Missing");
    Step(2);
    EXPECT_EQ(logs_.Count(LogType::Error, "Animators/Missing: not found"), 1);
}

TEST(AnimatorControllerTest, FaultsAreNamedWithTheirPlace) {
    // Several texts hold a faulty clip and no states at all. The clip's fault is the one expected,
    // so clips must be checked before the lack of states is reported. A condition of the wrong
    // type reads as a missing parameter, just as in SetBool.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": ["A"]})", "$.states: "},
        {"{}", "no states"},
        {R"({"states": {"A": {"clip": "B"}}})", "$.states.A.clip: unknown name 'B'"},
        {R"({"states": {"A": {}}, "transitions": [{"to": "B"}]})", "$.transitions[0].to: unknown name 'B'"},
        {R"({"parameters": {"p": "int"}, "states": {"A": {}},
             "transitions": [{"to": "A", "when": {"p": true}}]})",
         "no parameter 'p'"},
        {R"({"clips": {"C": {"length": 0}}})", "$.clips.C: the length"},
        {R"({"clips": {"C": {"length": 1, "tracks": {"": {"z": 1}}}}})", "unknown name 'z'"},
        {R"({"clips": {"C": {"length": 1, "tracks": {"": {"x": [[1, 0], [1, 2]]}}}}})", "must ascend"},
        {R"({"clips": {"C": {"length": 1, "tracks": {"": {"color": [1, 0]}}}}})", "too short"},
        {R"({"clips": {"C": {"length": 1, "events": [{"time": 2, "method": "M"}]}}})", "outside its clip"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { AnimatorController::Parse(fault.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(CurveTest, ASmoothCurveRunsThroughItsKeysWithoutOvershootOrPause) {
    const Curve curve({{0, 0}, {1, 1}, {1.1f, 10}, {3, 11}}, Curve::Shape::Smooth);
    EXPECT_EQ(curve.At(-1), 0);
    EXPECT_EQ(curve.At(1.1f), 10);
    EXPECT_EQ(curve.At(4), 11);
    // The steep piece from 1 to 1.1 would make a careless spline swing past its keys, which shows
    // up as a falling value. The loop ends before 3, since beyond the last key the curve is flat
    // and a strict comparison would fail.
    for (float time = 0; time < 2.95f; time += 0.01f) EXPECT_LT(curve.At(time), curve.At(time + 0.01f));
    // The straight line from the first key to the second rises by 0.01 over this span. Rising by
    // more shows that the curve speeds up into the steep piece instead of flattening at the key.
    EXPECT_GT(curve.At(1) - curve.At(0.99f), 0.01f);
}

}  // namespace
}  // namespace engine
