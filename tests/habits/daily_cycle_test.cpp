/*
 * Tests the daily run that weakens the habits and pays gold, on a settable clock and a preference
 * store that can be made to fail. Wake loads the habits and does the first run; later runs come
 * from UpdateTaskScore or regained focus. A stored reference date decides how many days are due,
 * and the tests follow it, the gold, the score in memory and the score on disk. The last tests fix
 * the order of saving: first the preferences, then the habit file, so that a failure in between
 * does not pay a day twice.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/platform/device.h"
#include "engine/store/file_system.h"
#include "engine/store/preference_store.h"
#include "frame/constants.h"
#include "frame/views/reference_scene.h"
#include "habits/habit_fixture.h"
#include "habits/habit_hooks.h"
#include "shared/language_settings.h"
#include "support/faulty_files.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using engine::DateTime;
using testing_support::FaultyFiles;

// Expected gold at level 1, the level the fixture sets. In the cases the base is the number of
// whole tens in the weakened score: 72.9 gives 7, 81 gives 8 and 90 gives 9.
int Pay(int base) {
    return Constants::GetScaledGold(base, 1);
}

// Refuses every commit while failing is set, as a full or locked disk would.
class FailingStore : public engine::MemoryPreferenceStore {
public:
    void Commit(const engine::PreferenceChanges& changes) override {
        // Throws before the base class stores anything, so a refused commit leaves the earlier
        // values as they were.
        if (failing) throw engine::IoError("disk full");
        MemoryPreferenceStore::Commit(changes);
    }
    void Sync() override {
        if (failing) throw engine::IoError("disk full");
    }

    bool failing = false;
};

// One small habit at full strength, in task mode.
class DailyCycleTest : public HabitTest {
protected:
    DailyCycleTest() {
        // store_ and failingStore_ share one object; the second keeps the type that has the
        // switch. It has to be installed before the preferences are set, or they would land in
        // another store.
        store_ = failingStore_;
        engine::Prefs::Install(store_);
        prefs::kPlayerLevel.Set(1);
        prefs::kTasksOn.Set(1);
        WriteDataFile("JSON/Tasks/tasks.json", R"([{"id":1,"name":"Laufen","difficulty":0,"score":100}])");
    }

    void At(const DateTime::Fields& local) { clock_->SetLocal(local); }
    double Score() { return tasks().taskList.at(0)->score; }
    static std::string Reference() { return prefs::kLastTaskUpdate.Get(); }
    static int Gold() { return prefs::kPlayerGold.Get(); }
    double SavedScore() { return SavedTasks().at(0)->score; }

    std::shared_ptr<FailingStore> failingStore_ = std::make_shared<FailingStore>();
};

struct CycleStep {
    DateTime::Fields local;
    double score;
    int gold;
    const char* reference;
};

struct CycleCase : testing_support::NamedCase {
    // Reference text from an earlier run. It may be in ISO form or in the date form of the locale,
    // 3/12/2024 or 12.03.2024, and unreadable text is treated as a first run. The cycle writes it
    // back in ISO form.
    const char* stored;
    const char* locale;
    // With 0 the cycle leaves score, gold and reference untouched.
    int tasksOn;
    std::vector<CycleStep> steps;
};

class DailyCycleCases : public DailyCycleTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(DailyCycleCases, EachCalendarDayWeakensAndPaysOnce) {
    const CycleCase& c = GetParam();
    engine::Device::Current().culture = engine::Culture::FromLocaleName(c.locale);
    prefs::kTasksOn.Set(c.tasksOn);
    prefs::kLastTaskUpdate.Set(c.stored);
    // Clock, culture and preferences must be in place before Wake, because loading already runs
    // the cycle.
    At(c.steps.front().local);
    Wake();  // the first step is the load's own run
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const CycleStep& step = c.steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        if (i > 0) {
            At(step.local);
            tasks().UpdateTaskScore();
        }
        EXPECT_NEAR(Score(), step.score, 1e-9);
        EXPECT_EQ(Gold(), step.gold);
        EXPECT_EQ(Reference(), step.reference);
    }
    EXPECT_NEAR(SavedScore(), c.steps.back().score, 1e-9) << "the weakened list is saved";
}

// The reference is midnight two days after the day last run, so a run on 9 March stores 11 March.
// The days due are today minus the reference plus 2: a stored 8 March on 9 March gives 3, hence
// 100 x 0.9 x 0.9 x 0.9 = 72.9 and one payment. Zero or less does nothing, so a clock set back
// waits for the next unpaid day. Only the calendar date counts: on 31 March 01:59 and 03:00 are
// one day, and the following midnight starts the next.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyCycleCases,
    ::testing::Values(CycleCase{{"FirstRunStoresTheReference"},
                                "",
                                "en_US",
                                1,
                                {{{2024, 3, 9, 12}, 100, 0, "2024-03-11T00:00:00"}}},
                      CycleCase{{"SameDayDoesNothing"},
                                "2024-03-11T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 3, 9, 0, 1}, 100, 0, "2024-03-11T00:00:00"},
                                 {{2024, 3, 9, 23, 59}, 100, 0, "2024-03-11T00:00:00"}}},
                      CycleCase{{"ThreeDaysWeakenThriceAndPayOnce"},
                                "2024-03-08T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 3, 9, 12}, 72.9, Pay(7), "2024-03-11T00:00:00"},
                                 {{2024, 3, 9, 18}, 72.9, Pay(7), "2024-03-11T00:00:00"}}},
                      CycleCase{{"UnreadableTextStartsAgain"},
                                "next tuesday",
                                "en_US",
                                1,
                                {{{2024, 3, 9, 12}, 100, 0, "2024-03-11T00:00:00"}}},
                      CycleCase{{"AmericanFormIsRead"},
                                "3/12/2024 12:00:00 AM",
                                "en_US",
                                1,
                                {{{2024, 3, 13, 8}, 72.9, Pay(7), "2024-03-15T00:00:00"}}},
                      CycleCase{{"GermanFormIsRead"},
                                "12.03.2024 00:00:00",
                                "de_DE",
                                1,
                                {{{2024, 3, 13, 8}, 72.9, Pay(7), "2024-03-15T00:00:00"}}},
                      CycleCase{{"ClockSetBackPausesUntilTheDayPaidFor"},
                                "2024-03-11T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 3, 8, 12}, 100, 0, "2024-03-11T00:00:00"},
                                 {{2024, 3, 9, 12}, 100, 0, "2024-03-11T00:00:00"},
                                 {{2024, 3, 10, 9}, 90, Pay(9), "2024-03-12T00:00:00"},
                                 {{2024, 3, 10, 20}, 90, Pay(9), "2024-03-12T00:00:00"}}},
                      CycleCase{{"SpringForwardIsNoDay"},
                                "2024-04-01T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 3, 31, 1, 59}, 90, Pay(9), "2024-04-02T00:00:00"},
                                 {{2024, 3, 31, 3, 0}, 90, Pay(9), "2024-04-02T00:00:00"},
                                 {{2024, 4, 1, 0, 0}, 81, Pay(9) + Pay(8), "2024-04-03T00:00:00"}}},
                      CycleCase{{"FallBackIsNoDay"},
                                "2024-10-28T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 10, 27, 2, 59}, 90, Pay(9), "2024-10-29T00:00:00"},
                                 {{2024, 10, 27, 2, 0}, 90, Pay(9), "2024-10-29T00:00:00"},
                                 {{2024, 10, 28, 0, 0}, 81, Pay(9) + Pay(8), "2024-10-30T00:00:00"}}},
                      CycleCase{{"WestAcrossMidnightAndBack"},
                                "2024-03-10T00:00:00",
                                "en_US",
                                1,
                                {{{2024, 3, 9, 0, 30}, 90, Pay(9), "2024-03-11T00:00:00"},
                                 {{2024, 3, 8, 23, 30}, 90, Pay(9), "2024-03-11T00:00:00"},
                                 {{2024, 3, 9, 0, 30}, 90, Pay(9), "2024-03-11T00:00:00"},
                                 {{2024, 3, 10, 10}, 81, Pay(9) + Pay(8), "2024-03-12T00:00:00"}}},
                      CycleCase{{"TaskModeOffDoesNothing"},
                                "2024-03-01T00:00:00",
                                "en_US",
                                0,
                                {{{2024, 3, 9, 12}, 100, 0, "2024-03-01T00:00:00"}}}),
    testing_support::CaseName);

TEST_F(DailyCycleTest, FocusRegainedRunsTheCycleOnceADayAndARestartPaysNothingMore) {
    // The clock starts on 9 March, so this reference makes exactly one day due.
    prefs::kLastTaskUpdate.Set("2024-03-10T00:00:00");
    Wake();
    EXPECT_EQ(Gold(), Pay(9));
    engine::Engine& running = engine();
    clock_->Advance(std::chrono::hours(24));
    running.NotifyFocus(false);
    EXPECT_EQ(Gold(), Pay(9)) << "losing focus runs nothing";
    running.NotifyFocus(true);
    running.NotifyFocus(true);
    EXPECT_EQ(Gold(), Pay(9) + Pay(8));
    EXPECT_NEAR(Score(), 81.0, 1e-9);

    Restart();
    EXPECT_EQ(Gold(), Pay(9) + Pay(8));
    EXPECT_NEAR(Score(), 81.0, 1e-9);
}

TEST_F(DailyCycleTest, TheGoldOpensARewardUnderTheMenuCanvasWithTheTextOfTheLanguage) {
    struct Paid {
        engine::GameObject* canvas;
        int gold;
        std::string text;
    };
    std::vector<Paid> paid;
    // Takes the place of the reward panel and records its arguments. The cycle hands the gold to
    // the hook and adds none itself, which is why the purse stays at 0.
    HabitServices().rewardMoney = [&](engine::GameObject& canvas, int gold, const std::string& text) {
        paid.push_back({&canvas, gold, text});
    };
    auto* scene = engine::GameObject::Create("References")->AddComponent<ReferenceScene>();
    engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
    scene->menuCanvas = canvas;
    LanguageSettings::Select("de");
    prefs::kLastTaskUpdate.Set("2024-03-10T00:00:00");
    Wake();
    clock_->Advance(std::chrono::hours(24));
    // The text is chosen when the gold is paid, so the switch affects the second reward only.
    LanguageSettings::Select("en");
    tasks().UpdateTaskScore();

    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].canvas, canvas);
    EXPECT_EQ(paid[0].gold, Pay(9));
    EXPECT_EQ(paid[0].text, "Belohnung für Gewohnheiten");
    EXPECT_EQ(paid[1].text, "Reward for Habits!");
    EXPECT_EQ(Gold(), 0) << "the panel stores the gold";
}

TEST_F(DailyCycleTest, WithoutALevelSceneTheGoldGoesToThePurseWithAWarning) {
    // This test creates no ReferenceScene, so there is no canvas for a reward and the gold is
    // added to the 5 already held.
    prefs::kPlayerGold.Set(5);
    prefs::kLastTaskUpdate.Set("2024-03-10T00:00:00");
    Wake();
    EXPECT_EQ(Gold(), 5 + Pay(9));
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "straight to the purse"), 1);
}

TEST_F(DailyCycleTest, WhileTheStoreRefusesTheCommitTheWeakenedHabitsAreNotSaved) {
    prefs::kLastTaskUpdate.Set("2024-03-10T00:00:00");
    failingStore_->failing = true;
    Wake();
    // The run takes effect in memory although the store has refused it.
    EXPECT_EQ(Gold(), Pay(9));
    EXPECT_NEAR(Score(), 90.0, 1e-9);
    // Saving the list now would put 90 on disk beside the old reference, and a restart would
    // weaken it to 81. The file therefore stays at one habit with 100 until a commit succeeds.
    tasks().AddTask("Lesen", 2);
    EXPECT_NEAR(SavedScore(), 100.0, 1e-9) << "a restart would weaken it again";
    EXPECT_EQ(SavedTasks().size(), 1u);

    failingStore_->failing = false;
    // The reference in memory has already moved on, so this call only retries the commit and then
    // writes both habits.
    tasks().UpdateTaskScore();
    EXPECT_NEAR(Score(), 90.0, 1e-9) << "the day is not run twice";
    EXPECT_EQ(Gold(), Pay(9));
    EXPECT_NEAR(SavedScore(), 90.0, 1e-9);
    EXPECT_EQ(SavedTasks().size(), 2u);
    // Asks the store itself, since the preferences in memory would not show whether the commit got
    // through.
    const engine::PreferenceValues stored = store_->Load();
    EXPECT_EQ(std::get<std::string>(stored.at("lastTaskUpdate")), "2024-03-11T00:00:00");
    EXPECT_EQ(std::get<int>(stored.at("playerGold")), Pay(9));
}

TEST_F(DailyCycleTest, ACrashAfterTheCommitLosesAtMostTheDaysWeakeningAndNeverPaysTwice) {
    prefs::kLastTaskUpdate.Set("2024-03-10T00:00:00");
    // Breaks only the rename of the habit file, so the preferences get through and the failure
    // falls between the two saves.
    FaultyFiles::Install([](FaultyFiles::Step step, const std::string& path) {
        if (path.find("tasks.json") != std::string::npos && step == FaultyFiles::Step::Rename)
            throw engine::IoError("crashed");
    });
    Wake();
    EXPECT_EQ(Gold(), Pay(9));
    const auto stored = store_->Load();
    EXPECT_EQ(std::get<std::string>(stored.at("lastTaskUpdate")), "2024-03-11T00:00:00")
        << "committed before the habits were written";

    // The stored reference already covers the day, so the restart neither pays nor weakens again.
    Restart();
    EXPECT_EQ(Gold(), Pay(9));
    EXPECT_NEAR(Score(), 100.0, 1e-9) << "the day's weakening is lost, not run again";
    clock_->Advance(std::chrono::hours(24));
    tasks().UpdateTaskScore();
    EXPECT_NEAR(Score(), 90.0, 1e-9);
    // Both paid days weakened 100 to 90, so both pay the same.
    EXPECT_EQ(Gold(), 2 * Pay(9));
}

}  // namespace
}  // namespace emberlore
