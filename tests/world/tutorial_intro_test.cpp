/*
 * Drives the tutorial narrator by taps on the booted map and checks when he speaks, waits, points,
 * closes and holds back fights. A small lesson class supplies fixed texts and writes each call it
 * gets to a shared log, which tests read even after the lesson is gone. Most checks follow one
 * path: build a lesson, hand it over to the panel, tap, step the engine, then read the text shown.
 * Preparations between texts are routines, some held open by a flag that the test sets.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/map_fixture.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::CaseName;
using testing_support::NamedCase;
using testing_support::Tap;

using Log = std::shared_ptr<std::vector<std::string>>;

// The conditions are named: a lambda made inside the co_await would have its captures destroyed twice.
engine::Routine WaitFor(std::shared_ptr<bool> ready) {
    // The lambda keeps its own share of the flag, so the flag lives as long as the condition, even
    // if the test's copy goes first.
    std::function<bool()> isReady = [ready] { return *ready; };
    co_await engine::WaitUntil(std::move(isReady));
}

// The note is written only if the routine gets past its wait. A log without it, after the flag was
// set, shows that the routine was stopped.
engine::Routine WaitThenNote(std::shared_ptr<bool> ready, Log log) {
    co_await WaitFor(ready);
    log->push_back("prepared");
}

// A tutorial of plain texts that notes what the panel asks of it.
class Lesson final : public TutorialPhases {
public:
    explicit Lesson(Log log, TutorialType type = TutorialType::movement)
        : log_(std::move(log)), type_(type) {}

    // Returns the lesson so that steps can be chained. A step without a preparation gets the empty
    // one, and its text can follow the tap at once.
    Lesson& Say(std::string text, Preparation preparation = EmptyCallback) {
        AddPhase([text] { return text; }, std::move(preparation));
        return *this;
    }
    // A step whose preparation points at the control of that animation phase.
    Lesson& PointAndSay(std::string text, int animPhase) {
        // The pointer is set when the step is prepared, not when the lesson is built. Capturing
        // this works because the lesson itself keeps the step.
        return Say(std::move(text), [this, animPhase] {
            ChangeAnim(animPhase);
            return EmptyCallback();
        });
    }

    TutorialType GetTutorialType() const override { return type_; }
    void End() override {
        // Noted before the base class ends the tutorial, so that "end" comes ahead of "destroyed"
        // in the log.
        log_->push_back("end");
        TutorialPhases::End();
    }
    void WhenDestroyed() override { log_->push_back("destroyed"); }
    void OnSkip() override { log_->push_back("skip"); }

private:
    // Shared with the test, because the lesson is destroyed with its panel and the log must
    // outlast it.
    Log log_;
    TutorialType type_;
};

class NarratorTest : public testing_support::MapTest {
protected:
    void SetUp() override {
        BootOn({
            ". .",
            " @.",
            ". .",
        });
        Step();
    }

    // Opens the lesson as the panel's only tutorial and lets the first text show.
    TutorialIntro& Open(std::unique_ptr<TutorialPhases> lesson) {
        // Ownership passes on here; a test must finish building the lesson before it calls this.
        TutorialIntro::StartTutorial(std::move(lesson));
        Step(2);
        TutorialIntro* panel = TutorialIntro::openedInstance();
        // Throws because the function returns a reference, and the fatal GoogleTest assertions
        // work only in functions that return nothing. The logged errors give the cause.
        if (!panel) throw std::runtime_error("the narrator does not open\n" + LoggedErrors());
        return *panel;
    }
    std::unique_ptr<Lesson> NewLesson(TutorialType type = TutorialType::movement) {
        return std::make_unique<Lesson>(log_, type);
    }
    // The marker for a closed panel differs from the empty string, which an open panel without a
    // tutorial shows.
    static std::string Said() {
        const TutorialIntro* panel = TutorialIntro::openedInstance();
        return panel ? panel->textBox->text : "<closed>";
    }
    static void TapBox() { Tap(*TutorialIntro::openedInstance()->box); }
    static bool Pointing() {
        const TutorialIntro* panel = TutorialIntro::openedInstance();
        return panel && panel->clickTarget->activeInHierarchy();
    }
    // Counts the panels really present under the canvas, so one that is left behind is found even
    // when openedInstance is already null.
    static size_t NarratorsOnScreen() {
        return ReferenceScene::Instance()->menuCanvas->GetComponentsInChildren<TutorialIntro>().size();
    }

    Log log_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(NarratorTest, SpeaksOneTextForEachTapOnHisBoxAndEndsAfterTheLast) {
    // Set to unfinished first, or the last check would pass on a state left from before.
    TutorialProgress::SetFinished(TutorialType::movement, false);
    auto lesson = NewLesson();
    lesson->Say("One").Say("Two").Say("Three");
    Open(std::move(lesson));

    for (const char* text : {"One", "Two", "Three"}) {
        EXPECT_EQ(Said(), text);
        // Checked at each text, the third included: showing the last text does not end the
        // tutorial, the tap after it does.
        EXPECT_THAT(*log_, IsEmpty());
        TapBox();
    }
    Step();
    EXPECT_EQ(Said(), "<closed>");
    EXPECT_EQ(NarratorsOnScreen(), 0u);
    EXPECT_THAT(*log_, ElementsAre("end", "destroyed"));
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::movement));
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(NarratorTest, TheSideMenuStaysUsableAroundHisBox) {
    auto lesson = NewLesson();
    lesson->Say("One").Say("Two");
    Open(std::move(lesson));

    Tap("SideMenu/CharacterButton");
    // The view takes some time to switch, so this steps until it shows, with 300 as the limit.
    ASSERT_TRUE(engine().StepUntil([this] { return ShownView() == "Character"; }, 300)) << ShownView();
    EXPECT_EQ(Said(), "One");
    TapBox();
    EXPECT_EQ(Said(), "Two");
}

TEST_F(NarratorTest, TapsWaitWhileAPreparationRunsThenTheNextTextFollowsOnce) {
    const auto ready = std::make_shared<bool>(false);
    auto lesson = NewLesson();
    lesson->Say("One").Say("Two", [ready] { return WaitFor(ready); }).Say("Three");
    TutorialIntro& panel = Open(std::move(lesson));

    // The first tap starts the preparation of the second step. The two after it fall into the wait
    // and must be dropped, not saved up.
    TapBox();
    TapBox();
    TapBox();
    EXPECT_TRUE(panel.IsPreparing());
    // The old text stays up until the preparation is done.
    EXPECT_EQ(Said(), "One");
    *ready = true;
    Step(2);
    EXPECT_EQ(Said(), "Two");
    // The index stands one past the step being shown: 2 while "Two" is up. A saved tap would have
    // moved it to 3.
    EXPECT_EQ(panel.Phases()->Index, 2) << "a tap in the wait began another step";
    TapBox();
    EXPECT_EQ(Said(), "Three");
}

TEST_F(NarratorTest, TheSkipButtonEndsTheTutorialEvenWhileAPreparationRuns) {
    TutorialProgress::SetFinished(TutorialType::movement, false);
    const auto ready = std::make_shared<bool>(false);
    auto lesson = NewLesson();
    // The log is copied into the capture, so the routine does not depend on the fixture.
    lesson->Say("One").Say("Two", [ready, log = log_] { return WaitThenNote(ready, log); });
    TutorialIntro& panel = Open(std::move(lesson));
    TapBox();
    ASSERT_TRUE(panel.IsPreparing());

    Tap(*panel.skipButton);
    *ready = true;
    // The flag is now set, so a preparation that had survived the skip would write its note during
    // these steps.
    Step(3);
    EXPECT_EQ(NarratorsOnScreen(), 0u);
    // Skipping also runs the normal end, so the tutorial counts as finished and does not come
    // back. "prepared" is absent because the routine was stopped.
    EXPECT_THAT(*log_, ElementsAre("skip", "end", "destroyed"));
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::movement));
    EXPECT_EQ(TutorialIntro::openedInstance(), nullptr);
}

TEST_F(NarratorTest, APanelDestroyedBeforeItsEndLeavesTheTutorialDueAndItsPreparationStopped) {
    TutorialProgress::SetFinished(TutorialType::movement, false);
    const auto ready = std::make_shared<bool>(false);
    auto lesson = NewLesson();
    lesson->Say("One").Say("Two", [ready, log = log_] { return WaitThenNote(ready, log); });
    TutorialIntro& panel = Open(std::move(lesson));
    TapBox();

    // Removes the panel from outside, without a skip or a last tap.
    engine::GameObject::Destroy(&panel.gameObject());
    *ready = true;
    Step(3);
    EXPECT_EQ(NarratorsOnScreen(), 0u);
    // No "end" here: only a tutorial that was ended is marked as finished, so this one stays due.
    EXPECT_THAT(*log_, ElementsAre("destroyed"));
    EXPECT_FALSE(TutorialProgress::IsFinished(TutorialType::movement));
    EXPECT_EQ(TutorialIntro::openedInstance(), nullptr);

    auto again = NewLesson();
    again->Say("Again");
    // Opens only if the destroyed panel has given up its place as the open one.
    Open(std::move(again));
    EXPECT_EQ(Said(), "Again");
}

TEST_F(NarratorTest, ASecondTutorialIsRefusedWhileOneIsOpen) {
    auto first = NewLesson();
    first->Say("First");
    Open(std::move(first));
    // A log of its own, so that a call to the refused lesson cannot hide among those of the first.
    auto second = std::make_shared<std::vector<std::string>>();
    auto other = std::make_unique<Lesson>(second, TutorialType::rest);
    other->Say("Second");
    TutorialIntro::StartTutorial(std::move(other));
    // Nor is the due first-steps tutorial tried.
    TutorialProgress::SetFinished(TutorialType::start, false);
    // The start tutorial is due at this point, yet the check has to return false while the
    // narrator is open.
    EXPECT_FALSE(TutorialIntro::CheckTutorials());
    Step(2);

    EXPECT_EQ(Said(), "First");
    EXPECT_EQ(NarratorsOnScreen(), 1u);
    // The refused lesson is dropped without any call, not even the one that tells of its
    // destruction.
    EXPECT_THAT(*second, IsEmpty());
}

// Either the tutorial waits for the player to do something, or the narrator points at a control: a tap on
// his box does not go on then.
struct HeldCase : NamedCase {
    // The tutorial's type is part of the case because the pointing case uses an inventory lesson.
    TutorialType type;
    std::function<void(Lesson&)> firstStep;
    std::function<void(TutorialIntro&)> goOn;
};

class HeldNarratorTest : public NarratorTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldNarratorTest, TheBoxTapDoesNotGoOnButTheTutorialItselfDoes) {
    const HeldCase& test = GetParam();
    auto lesson = NewLesson(test.type);
    test.firstStep(*lesson);
    lesson->Say("Two");
    TutorialIntro& panel = Open(std::move(lesson));
    // Time for the first step to settle before the tap, so that a tap without effect is due to the
    // hold and not to its being early.
    StepSeconds(0.5);

    TapBox();
    StepSeconds(0.5);
    EXPECT_EQ(Said(), "One");
    test.goOn(panel);
    Step(2);
    EXPECT_EQ(Said(), "Two");
    // The tap on the marked spot belongs to the tutorial alone; were it passed on to the control
    // below, another view would be open.
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level) << "the marked control took the tap as well";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldNarratorTest,
                         testing::Values(HeldCase{
                                             "WaitingForThePlayer", TutorialType::movement,
                                             [](Lesson& lesson) {
                                                 // The preparation sets the flag that holds back box
                                                 // taps; from then on only TriggerNext goes on. The
                                                 // lesson can be captured by reference because it
                                                 // owns this lambda.
                                                 lesson.Say("One", [&lesson] {
                                                     lesson.IsHandleNext = true;
                                                     return TutorialPhases::EmptyCallback();
                                                 });
                                             },
                                             [](TutorialIntro& panel) { panel.Phases()->TriggerNext(); }},
                                         HeldCase{"PointingAtTheInventory", TutorialType::inventory,
                                                  [](Lesson& lesson) { lesson.PointAndSay("One", 1); },
                                                  [](TutorialIntro& panel) { Tap(*panel.clickTarget); }}),
                         CaseName);

TEST_F(NarratorTest, ThePointerStaysWhenTheNextStepPointsAgainAndGoesWhenItDoesNot) {
    auto lesson = NewLesson(TutorialType::inventory);
    lesson->PointAndSay("One", 1).PointAndSay("Two", 1).Say("Three");
    TutorialIntro& panel = Open(std::move(lesson));
    StepSeconds(0.5);
    ASSERT_TRUE(Pointing());

    // This tap clears the old pointer and also starts a step that points again. The clearing must
    // come first, or it would hide the pointer just set.
    Tap(*panel.clickTarget);
    StepSeconds(0.5);
    EXPECT_EQ(Said(), "Two");
    EXPECT_TRUE(Pointing()) << "the clearing of the tap hid the new pointer";

    Tap(*panel.clickTarget);
    StepSeconds(0.5);
    EXPECT_EQ(Said(), "Three");
    EXPECT_FALSE(Pointing());
    // With no pointer left, the box takes taps again, and this one closes the panel.
    TapBox();
    Step();
    EXPECT_EQ(Said(), "<closed>");
}

// A step that switches the view speaks once the view shows, or once the menu will not show it.
struct SwitchCase : NamedCase {
    // The view the step asks for, followed by the task setting and the view expected in the end.
    // The two views differ when the menu refuses the switch.
    ViewIndex view;
    bool tasksOn;
    ViewIndex shown;
};

class NarratorSwitchTest : public NarratorTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(NarratorSwitchTest, TheNextTextWaitsForTheViewSwitchAndNoLonger) {
    const SwitchCase& test = GetParam();
    // With tasks off the menu will not show the tasks view, and that makes the refused case.
    prefs::kTasksOn.Set(test.tasksOn ? 1 : 0);
    auto lesson = NewLesson();
    lesson->Say("One").Say("Two", [view = test.view] { return TutorialPhases::ChangeScene(view); });
    TutorialIntro& panel = Open(std::move(lesson));
    TapBox();

    // A preparation that waited for a view that never comes would run forever; the limit turns
    // that into a failure.
    ASSERT_TRUE(engine().StepUntil([&panel] { return !panel.IsPreparing(); }, 300)) << "the switch hangs";
    Step();
    EXPECT_EQ(Said(), "Two");
    EXPECT_EQ(menu().GetOpenScene(), test.shown);
    // The box stays over the view it opened.
    TapBox();
    Step();
    EXPECT_EQ(Said(), "<closed>");
    EXPECT_EQ(LoggedErrors(), "");
}

// In the refused case the narrator must still go on to "Two", over the unchanged level view.
INSTANTIATE_TEST_SUITE_P(Cases, NarratorSwitchTest,
                         testing::Values(SwitchCase{"Shown", ViewIndex::character, true,
                                                    ViewIndex::character},
                                         SwitchCase{"Refused", ViewIndex::tasks, false, ViewIndex::level}),
                         CaseName);

TEST_F(NarratorTest, APanelWithoutATutorialSaysNothingAndGoesOnATap) {
    // A null lesson is accepted: the panel opens with an empty text and no skip button, and one
    // tap closes it.
    TutorialIntro& panel = Open(nullptr);
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(panel.skipButton->activeSelf());
    TapBox();
    Step();
    EXPECT_EQ(NarratorsOnScreen(), 0u);
    EXPECT_EQ(LoggedErrors(), "");
}

struct CombatCase : NamedCase {
    // Whether a panel is opened at all; if not, the next two fields have no effect.
    bool open;
    bool withList;
    bool allowCombat;
    bool allowing;
};

class NarratorCombatTest : public NarratorTest, public testing::WithParamInterface<CombatCase> {};

TEST_P(NarratorCombatTest, FightsWaitOnlyForAnOpenTutorialThatForbidsThem) {
    const CombatCase& test = GetParam();
    if (test.open) {
        // Stays null when the case has no lesson, which opens a panel without a tutorial.
        std::unique_ptr<Lesson> lesson;
        if (test.withList) {
            lesson = NewLesson();
            lesson->Say("One");
            // Has to be set before the lesson is handed over in Open.
            lesson->AllowCombat = test.allowCombat;
        }
        Open(std::move(lesson));
    }
    EXPECT_EQ(TutorialIntro::IsAllowingCombat(), test.allowing);
}

// Fights are held back in one case only: a lesson is open and does not allow them. No panel, or a
// panel without a lesson, lets them go on.
INSTANTIATE_TEST_SUITE_P(Cases, NarratorCombatTest,
                         testing::Values(CombatCase{"NoNarrator", false, false, false, true},
                                         CombatCase{"ALesson", true, true, false, false},
                                         CombatCase{"ALessonThatAllowsThem", true, true, true, true},
                                         CombatCase{"APanelWithoutALesson", true, false, false, true}),
                         CaseName);

}  // namespace
}  // namespace emberlore
