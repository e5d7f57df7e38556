/*
 * Checks how the map's field cells get their habits. SetUpDifficultyList builds a weighted pool
 * from the habit list, and GetRandomTask draws from it with the caller's generator, so the pool is
 * built before drawing. Covered are the weights, repeatable draws, placeholders for an empty list,
 * and records shared between list and map. The last test takes the same path through the booted
 * game.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "engine/random/random.h"
#include "frame/utility.h"
#include "habits/habit_fixture.h"
#include "shared/language_settings.h"
#include "support/running_game_test.h"
#include "world/map_habits.h"

namespace emberlore {
namespace {

using ::testing::ElementsAre;

class HabitPicksTest : public HabitTest {
protected:
    HabitPicksTest() {
        // One habit of each size, 0 to 2, and one of size 7, which must stay out of the pool.
        WriteDataFile("JSON/Tasks/tasks.json",
                      R"([{"id":1,"name":"A","difficulty":0},{"id":2,"name":"B","difficulty":2},)"
                      R"({"id":3,"name":"C","difficulty":1},{"id":4,"name":"D","difficulty":7}])");
        Wake();
    }

    // The habits of a map of this many field cells, as the map draws them.
    std::vector<int64_t> Picks(uint64_t seed, int cells) {
        // A new generator and a rebuilt pool for each call make the picks depend only on the seed,
        // the number of cells and the habit list.
        engine::Random pseudoRandom(seed);
        tasks().SetUpDifficultyList();
        std::vector<int64_t> ids;
        for (int i = 0; i < cells; ++i) ids.push_back(tasks().GetRandomTask(pseudoRandom)->id);
        return ids;
    }
};

TEST_F(HabitPicksTest, SmallHabitsStandThriceNormalOnesTwiceBigOnesOnceAndOtherSizesNever) {
    tasks().SetUpDifficultyList();
    std::vector<int64_t> ids;
    for (const TaskItemPtr& task : tasks()._difficultyList) ids.push_back(task->id);
    // A habit stands in the pool 3 minus its size times, in list order: size 0 gives three
    // entries, size 2 one and size 1 two.
    EXPECT_THAT(ids, ElementsAre(1, 1, 1, 2, 3, 3));
    EXPECT_EQ(tasks()._difficultyList.front(), tasks().taskList.front()) << "the map holds the listed habit";

    // With six entries, 0.0 falls on index 0, 0.5 on index 3 and 0.99 on index 5 (5.94 rounded
    // down), which hold the ids 1, 2 and 3.
    auto roll = engine::Random::Scripted({0.0, 0.5, 0.99});
    EXPECT_EQ(tasks().GetRandomTask(roll)->id, 1);
    EXPECT_EQ(tasks().GetRandomTask(roll)->id, 2);
    EXPECT_EQ(tasks().GetRandomTask(roll)->id, 3);
}

TEST_F(HabitPicksTest, TheSameListAndSeedGiveTheSameCellsAfterARestart) {
    const std::vector<int64_t> before = Picks(42, 30);
    // Makes sure that the 30 draws reach each habit of the pool; a run of one id would prove
    // little about repeatability.
    EXPECT_EQ(std::set(before.begin(), before.end()), (std::set<int64_t>{1, 2, 3}));
    Restart();
    // Ids are compared, not pointers, because the restart loads new records from disk.
    EXPECT_EQ(Picks(42, 30), before);
}

TEST_F(HabitPicksTest, WithoutHabitsEachCellGetsItsOwnPlaceholderThatIsNeverSaved) {
    while (!tasks().taskList.empty()) tasks().DeleteTask(tasks().taskList.front()->id);
    // An empty list gives an empty pool, and the draws below then yield placeholders.
    tasks().SetUpDifficultyList();
    engine::Random pseudoRandom(1);
    const TaskItemPtr first = tasks().GetRandomTask(pseudoRandom);
    EXPECT_EQ(first->GetName(), "Create Tasks!");
    LanguageSettings::Select("de");
    const TaskItemPtr second = tasks().GetRandomTask(pseudoRandom);

    // Separate objects with separate ids, so two cells never share one placeholder.
    EXPECT_NE(first, second);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(second->GetName(), "Erstelle Aufgaben!");
    for (const TaskItemPtr& placeholder : {first, second}) {
        EXPECT_EQ(placeholder->PointsToSpend(), 0) << "it can never open a cell";
        EXPECT_EQ(placeholder->GroupIndex(), 0);
        EXPECT_EQ(placeholder->difficulty, TaskItem::kNormal);
    }
    EXPECT_TRUE(tasks().taskList.empty());
    // Saving right after the draws would write the placeholders if drawing had put them into the
    // list.
    tasks().SaveTasks();
    EXPECT_TRUE(SavedTasks().empty());
}

TEST_F(HabitPicksTest, AHabitOnTheMapSpendsItsCompletionsAndOutlivesItsDeletion) {
    const TaskItemPtr big = tasks().GetTaskById(2);
    LevelUps ignored = tasks().AddTaskProgress(*big);
    (void)ignored;
    // The map shares ownership of the record. DeleteTask only takes it out of the list, so this
    // pointer stays valid afterwards.
    const MapHabitPtr onTheMap = big;
    EXPECT_EQ(onTheMap->PointsToSpend(), 1);
    EXPECT_EQ(onTheMap->NumberOfFieldsToFree(), 5);
    EXPECT_EQ(onTheMap->DisplayName(), "B");
    onTheMap->SpendPoint();
    tasks().DeleteTask(2);
    // One completion gave one point and SpendPoint used it, so 0 is left, and the deletion does
    // not bring it back.
    EXPECT_EQ(onTheMap->PointsToSpend(), 0);
    EXPECT_EQ(tasks().GetTaskById(2), nullptr);
}

class HabitsInTheGameTest : public testing_support::RunningGameTest {};

TEST_F(HabitsInTheGameTest, TheGameControllerHoldsTheHabitsAndTheMapReachesThem) {
    prefs::kTasksOn.Set(1);
    Boot();
    auto* tasks = Utility::GetGameControllerComponent<TaskController>();
    auto* todos = Utility::GetGameControllerComponent<TodoController>();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(todos, nullptr);
    EXPECT_EQ(tasks->charController.get(), Utility::GetGameControllerComponent<CharController>());
    EXPECT_EQ(tasks->taskgroupList.size(), 5u);
    EXPECT_FALSE(todos->todoList.empty());
    EXPECT_FALSE(prefs::kLastTaskUpdate.Get().empty()) << "the first run in task mode sets the reference";

    engine::Random pseudoRandom(3);
    // The map's interface must reach the same pool: the habit it returns is compared by pointer
    // with the controller's own list.
    Habits().setUpDifficultyList();
    const MapHabitPtr habit = Habits().getRandomTask(pseudoRandom);
    EXPECT_TRUE(std::ranges::any_of(tasks->taskList, [&](const TaskItemPtr& task) { return task == habit; }));
    EXPECT_EQ(Habits().neededProgress(1), 5);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
