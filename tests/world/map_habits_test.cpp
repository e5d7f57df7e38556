// The habits of task mode on the map, with the game's own habit list behind the cells.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "habits/task_controller.h"
#include "support/named_case.h"
#include "world/hexagon_game.h"
#include "world/hexagon_markers.h"
#include "world/level_generator.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"

namespace emberlore {
namespace {

// The preferences are set before any boot. A test writes its habits first and then boots on a
// plan; booting alone already spends the habit's points on cells near the hero, so the
// expectations can follow directly.
class MapHabitsTest : public testing_support::MapTest {
protected:
    // The introduction to task mode would cover the map.
    MapHabitsTest() {
        prefs::kTasksOn.Set(1);
        prefs::kTutorialTaskFinished.Set(1);
    }

    // The only habit, so every field cell carries it.
    void OneHabit(int difficulty, int points, int list = 0) {
        // The doubled braces are fmt's escapes for the braces of the JSON. The values go in as
        // list, points, difficulty, which is not the order of the parameters.
        WriteDataFile("JSON/Tasks/tasks.json",
                      fmt::format(R"([{{"id":7,"name":"Laufen","list":{},"points":{},"difficulty":{}}}])", list,
                                  points, difficulty));
    }
    TaskItem& Habit() { return *Utility::GetGameControllerComponent<TaskController>()->taskList.at(0); }
    // Pending saves are flushed before the file is read, or the list could show an earlier state
    // than the one in memory.
    static std::vector<TaskItemPtr> SavedTasks() {
        Controller::FlushSaves();
        return Controller::LoadJson(TaskController::kTasksPath, std::vector<TaskItemPtr>{});
    }
    // The cells whose locks are open or opening, the hero's own left out.
    int OpenedAroundTheHero() {
        // Runs over the whole level, so a cell opened further away would be counted too and upset
        // the expected number.
        int opened = 0;
        for (const HexagonGame* cell : LevelGenerator::Instance()->HexTiles())
            opened += cell != Hero() && cell->hexagonSave().taskFinished ? 1 : 0;
        return opened;
    }
    static std::vector<std::string> FloatingLabels() {
        std::vector<std::string> texts;
        for (const FadingTextController* label :
             LevelGenerator::Instance()->gameObject().GetComponentsInChildren<FadingTextController>())
            texts.push_back(label->textObject->text);
        return texts;
    }
};

// The hero stands at row 4, column 2 and has six neighbours: two rows up and two rows down in his
// own column, and columns 1 and 2 of rows 3 and 5. Opening five of them still leaves one locked.
const std::vector<std::string> kField = {
    ".....", " .....", ".....", " .....", "..@..", " .....", ".....", " .....", ".....",
};

TEST_F(MapHabitsTest, ABigHabitWithOnePointOpensFiveCellsOnceAndSavesTheSpentPoint) {
    OneHabit(TaskItem::kBig, 1);
    BootOn(kField);

    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->hexagonSave().taskFinished) << "his own cell is open";
    EXPECT_EQ(OpenedAroundTheHero(), 5);
    // The number in the label is the one completion spent, not the five cells it opened.
    EXPECT_EQ(FloatingLabels(), std::vector<std::string>{"1 x Laufen"});
    EXPECT_EQ(Habit().points, 0);
    const std::vector<TaskItemPtr> saved = SavedTasks();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->points, 0) << "the reveal keeps the spent completion";

    // A further reveal finds nothing to spend.
    Hero()->UnlockNeighbours();
    // A sixth neighbour is still locked, so a second spending would show in the count.
    EXPECT_EQ(OpenedAroundTheHero(), 5);
    // taskFinished is already true while a lock is still opening, so its marker needs this time to
    // disappear.
    StepSeconds(1.5);
    for (const HexagonGame* cell : LevelGenerator::Instance()->HexTiles()) {
        if (cell->hexagonSave().taskFinished) {
            EXPECT_EQ(cell->taskMarker(), nullptr) << "the opened locks are gone";
        }
    }
}

// Two points open two of the six neighbours, so the opening ends because the points run out and
// not because the locks do.
TEST_F(MapHabitsTest, ASmallHabitOpensOneCellForEachPointAndNothingWithoutOne) {
    OneHabit(TaskItem::kSmall, 2);
    BootOn(kField);
    EXPECT_EQ(OpenedAroundTheHero(), 2);
    EXPECT_EQ(Habit().points, 0);
}

TEST_F(MapHabitsTest, LocksShowTheirHabitsNameAsTyped) {
    WriteDataFile("JSON/Tasks/tasks.json", R"([{"id":7,"name":"<b>Laufen</b>","points":0,"difficulty":2}])");
    BootOn({"@."});
    // With 0 points nothing opens this lock, so its label is there to read. The name holds markup,
    // and richText must be off for the tags to show as letters.
    const HexagonTask* lock = CellAt(0, 1).taskMarker();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->taskLabel->text, "<b>Laufen</b>");
    EXPECT_FALSE(lock->taskLabel->style.richText);
    ASSERT_NE(CellAt(0, 1).task, nullptr);
    // Compared by address: an equal copy would not follow later changes to the habit in the list.
    EXPECT_EQ(CellAt(0, 1).task.get(), &Habit()) << "the cell holds the list's own habit";
}

TEST_F(MapHabitsTest, TappingALockOpensTheTaskViewOnItsHabitsList) {
    OneHabit(TaskItem::kNormal, 0, 3);
    // Starts on another list than the habit's list 3, so the value expected below can only come
    // from the tap.
    prefs::kOpenList.Set(0);
    BootOn({"L.", " @.", "C."});
    HexagonGame& lock = Cell('L');
    ASSERT_NE(lock.taskMarker(), nullptr);
    EXPECT_FALSE(lock.IsAccessible(false));

    TapAndWalk(lock);
    StepSeconds(1.0);
    EXPECT_EQ(prefs::kOpenList.Get(), 3);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::tasks);
    EXPECT_NE(Hero(), &lock);
}

TEST_F(MapHabitsTest, ArrivalOnALockedCellWithoutALockStartsNothing) {
    OneHabit(TaskItem::kNormal, 0, 3);
    prefs::kOpenList.Set(0);
    BootOn({"L.", " @.", "C."});
    HexagonGame& city = Cell('C');
    ASSERT_EQ(city.taskMarker(), nullptr) << "only field cells carry habits";
    // The city lies next to the hero but carries no habit, so there is no list to open: kOpenList
    // keeps its 0 and the map stays in view.
    EXPECT_FALSE(city.Arrived(false));
    EXPECT_EQ(prefs::kOpenList.Get(), 0);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
}

// At level 1, progress 2 of 5 fills 0.4; at level 6, 5 of 10 fills 0.5; 12 at level 9 is more than
// needed and stops at 1. In the last case an exp of 1000 with no progress leaves the bar empty.
struct LevelBar : testing_support::NamedCase {
    int level, progress, exp;
    float fill;
};

class LevelBarTest : public testing_support::MapTest, public testing::WithParamInterface<LevelBar> {};

TEST_P(LevelBarTest, TheLevelBarMeasuresHabitProgressInTaskMode) {
    const LevelBar& c = GetParam();
    prefs::kIsGameStarted.Set(1);  // a new game would start at level 1
    prefs::kTasksOn.Set(1);
    prefs::kPlayerLevel.Set(c.level);
    prefs::kPlayerProgress.Set(c.progress);
    prefs::kPlayerExp.Set(c.exp);
    BootOn({"@."});
    const engine::ui::Image* bar = PlayerController::Instance()->experienceBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelBarTest,
                         testing::Values(LevelBar{"FiveNeededAtLevelOne", 1, 2, 1000, 0.4f},
                                         LevelBar{"TenNeededFromLevelSix", 6, 5, 0, 0.5f},
                                         LevelBar{"FullAtMostWithProgressLeftOver", 9, 12, 0, 1.0f},
                                         LevelBar{"ExperienceDoesNotCountInTaskMode", 2, 0, 1000, 0.0f}),
                         testing_support::CaseName);

TEST_F(MapHabitsTest, OnTheFirstEntryOfAnAreaTheHeroIsPutOnItsSignpostAndItsLockOpens) {
    OneHabit(TaskItem::kNormal, 0);
    // The plan has no '@', so checkpoint 1 has to lead the hero to the signpost '1' at cell 0. The
    // preferences follow MakePlan, which prepares the hero's position as well, and come before
    // Boot.
    MakePlan({"1.", " ..", ".."}, false);
    prefs::kPositionFree.Set(0);
    prefs::kSavepoint.Set(-1);
    prefs::kCheckpoint.Set(1);
    WritePlan();
    Boot();

    HexagonGame& signpost = CellAt(0, 0);
    EXPECT_EQ(Hero(), &signpost);
    EXPECT_TRUE(signpost.hexagonSave().taskFinished);
    EXPECT_TRUE(signpost.hexagonSave().visited) << "and he looked around";
    EXPECT_TRUE(CellAt(1, 0).hexagonSave().accessible);
    // Revealed and opened are separate states: looking around makes the neighbour accessible, but
    // with 0 points its lock stays.
    EXPECT_NE(CellAt(1, 0).taskMarker(), nullptr) << "its neighbours stay locked";
    const LevelProgress saved = SavedProgress();
    EXPECT_TRUE(saved.hexagonStatuses.at(0).taskFinished);
}

TEST_F(MapHabitsTest, AStoredPositionOnALockedCellIsKeptAndOpened) {
    OneHabit(TaskItem::kNormal, 0);
    // The stored cell has index 2 * 2 + 1 = 5, away from the signpost at 0, so a wrong move to the
    // signpost would be noticed. The habit has no points; the lock opens because the hero stands
    // there.
    MakePlan({"1.", " ..", ".@"});
    WritePlan();
    Boot();
    HexagonGame& stored = Cell('@');
    EXPECT_EQ(Hero(), &stored);
    EXPECT_TRUE(stored.hexagonSave().taskFinished);
    EXPECT_EQ(stored.taskMarker(), nullptr);
}

}  // namespace
}  // namespace emberlore
