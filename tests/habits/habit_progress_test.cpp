/*
 * Checks the arithmetic of a completion and what surrounds it: decay by days, gold, and names by
 * language. AddTaskProgress raises the habit, and a habit that levels passes a gain on to its
 * group and to the player. LevelUps carries the results, with the group in slot 1 and the player
 * in slot 2. Player level, progress and life are kept in preferences, so tests set these before
 * the call they check.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "frame/constants.h"
#include "habits/habit_fixture.h"
#include "habits/task_item.h"
#include "shared/language_settings.h"

namespace emberlore {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

class HabitProgressTest : public HabitTest {
protected:
    HabitProgressTest() {
        // No habits and no groups on disk but these, so each completion's saves can be told apart.
        WriteDataFile("JSON/Tasks/tasks.json", "[]");
        Wake();
    }

    Taskgroup& Group(int index) { return tasks().taskgroupList.at(static_cast<size_t>(index)); }
    // Bypasses AddTask, so the habit keeps the size, score and level it was built with. The
    // returned reference survives later additions, because the list holds shared pointers and
    // growing it moves only those.
    TaskItem& Add(std::shared_ptr<TaskItem> task) {
        tasks().taskList.push_back(task);
        return *task;
    }
};

TEST_F(HabitProgressTest, ACompletionRaisesTheHabitByItsSizeAndLevel) {
    // The gain to the group follows the level the habit has just reached. A big habit at 18 gains
    // 3 and lands on 21, where it gives 2; at 39 it gains 2 and lands on 41, where it gives 1. A
    // small one at 96 needs 10, so progress 9 levels it and progress 8 does not.
    const struct {
        const char* name;
        int difficulty, level, progress;
        int newLevel, newProgress, groupGain;
    } cases[] = {
        {"a small habit needs two at first", TaskItem::kSmall, 0, 0, 0, 1, 0},
        {"and levels with the second", TaskItem::kSmall, 0, 1, 1, 0, 1},
        {"a big habit gains 3 below 20, giving 2 at its new level", TaskItem::kBig, 18, 0, 21, 0, 2},
        {"at 19 too", TaskItem::kBig, 19, 0, 22, 0, 2},
        {"a big habit gains 2 from 20, giving 1 from 40", TaskItem::kBig, 39, 0, 41, 0, 1},
        {"a big habit needs 2 from level 74", TaskItem::kBig, 74, 0, 74, 1, 0},
        {"a normal habit needs 2 from level 22", TaskItem::kNormal, 22, 0, 22, 1, 0},
        {"the need stops at 10 (small, level 96)", TaskItem::kSmall, 96, 9, 97, 0, 1},
        {"below it", TaskItem::kSmall, 96, 8, 96, 9, 0},
        {"a size that does not exist needs 1 and gains 1", 5, 0, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Group and player progress add up over completions, so both are reset for each case;
        // otherwise a group past level 0 could need more than 1.
        Group(0) = Taskgroup{.name = "Sport", .index = 0};
        prefs::kPlayerProgress.Set(0);
        TaskItem& task = Add(Habit(c.difficulty, 0.0, 0, c.level));
        task.progress = c.progress;

        tasks().AddTaskProgress(task);
        EXPECT_EQ(task.level, c.newLevel);
        EXPECT_EQ(task.progress, c.newProgress);
        EXPECT_EQ(task.points, 1);
        EXPECT_EQ(task.counter, 1);
        EXPECT_EQ(task.score, 10.0);
        // A group levels at most once a call, so a gain of 2 also ends at level 1.
        EXPECT_EQ(Group(0).level, c.groupGain > 0 ? 1 : 0) << "need 1 at level 0";
        // The player is at level 1 and needs 5, so gains of up to 2 never level them and the
        // stored progress equals the gain.
        EXPECT_EQ(prefs::kPlayerProgress.Get(), c.groupGain);
    }
}

TEST_F(HabitProgressTest, ANewSmallHabitLevelsAfterTwoCompletionsAndLiftsItsGroup) {
    TaskItem& task = Add(Habit(TaskItem::kSmall, 0.0, 2));
    // Progress stands at 1 of 2 here, so nothing is passed on and each slot stays empty.
    EXPECT_THAT(tasks().AddTaskProgress(task), ElementsAre(std::nullopt, std::nullopt, std::nullopt));
    const LevelUps levelUps = tasks().AddTaskProgress(task);

    EXPECT_EQ(task.level, 1);
    EXPECT_EQ(task.progress, 0);
    EXPECT_EQ(task.points, 2);
    EXPECT_EQ(task.score, 20.0);
    EXPECT_EQ(task.counter, 2);
    EXPECT_EQ(Group(2).level, 1);
    // The habit's level-up gives the group 1, which is all it needs at level 0. The player also
    // gets 1, but needs 5, so slot 2 stays empty.
    EXPECT_THAT(levelUps, ElementsAre(std::nullopt, Optional(LevelUp{1, "Learning"}), std::nullopt));
    EXPECT_EQ(hero().GetPoints(2), 0) << "level 1 is odd";
    EXPECT_EQ(prefs::kPlayerProgress.Get(), 1);
}

TEST_F(HabitProgressTest, AGroupLevelsOnceACallAndPutsAPointIntoItsTreeOnEvenLevels) {
    Taskgroup& group = Group(3);
    group.level = 9;
    LevelUps levelUps;
    // Level 9 needs 1, so a gain of 3 leads to level 10 with 2 left. That meets the need of 2 at
    // level 10, yet a second level has to wait for the next call.
    group.AddProgress(&hero(), levelUps, 3);
    EXPECT_EQ(group.level, 10);
    EXPECT_EQ(group.progress, 2) << "what is left stays, though it reaches the next need";
    EXPECT_THAT(levelUps[1], Optional(LevelUp{10, "Household"}));
    EXPECT_EQ(hero().GetPoints(3), 1);

    // The 2 left over and this 1 make 3; the need of 2 is taken off and 1 remains. Level 11 is
    // odd, so the tree gets no point.
    group.AddProgress(&hero(), levelUps, 1);
    EXPECT_EQ(group.level, 11);
    EXPECT_EQ(group.progress, 1);
    EXPECT_EQ(hero().GetPoints(3), 1);

    // The need grows by one at levels 10, 20, 30 and 45, and is still 5 at level 200. Each step is
    // tested on both sides.
    const struct {
        int level, need;
    } needs[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}, {44, 4}, {45, 5}, {200, 5}};
    for (const auto& n : needs) {
        group.level = n.level;
        EXPECT_EQ(group.NeededProgress(), n.need) << "level " << n.level;
    }
}

TEST_F(HabitProgressTest, AFullTreeTakesNoMorePointsAndTheGroupStillLevels) {
    Taskgroup& group = Group(4);
    // The step from 1 to 2 reaches an even level, which would normally put a point into the tree.
    group.level = 1;
    // One entry per tree; the last one, index 4, belongs to this group and is already full.
    hero().skillSpec = SkillSpec(std::vector<int>{0, 0, 0, 0, SubTree::BigTreeMax});
    prefs::kTasksOn.Set(1);
    LevelUps levelUps;
    group.AddProgress(&hero(), levelUps, 1);
    EXPECT_EQ(group.level, 2);
    EXPECT_EQ(hero().GetPoints(4), SubTree::BigTreeMax);
    EXPECT_TRUE(levelUps[1].has_value());
}

TEST_F(HabitProgressTest, ThePlayerNeedsLevelPlusFourUpToTenAndLevelsOnceACall) {
    // The need is the level plus 4, at most 10. Level 6 with 9 and a gain of 3 has 12, pays 10 and
    // keeps 2. Level 1 with a gain of 12 pays 5 and keeps 7, more than the 6 needed next, but
    // still rises only one level.
    const struct {
        int level, progress, gain;
        int newLevel, newProgress;
    } cases[] = {
        {1, 4, 1, 2, 0}, {1, 3, 1, 1, 4}, {6, 9, 3, 7, 2}, {30, 9, 1, 31, 0}, {1, 0, 12, 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", progress " << c.progress);
        prefs::kPlayerLevel.Set(c.level);
        prefs::kPlayerProgress.Set(c.progress);
        LevelUps levelUps;
        // A temporary item will do, since the player's level and progress live in the preferences
        // and not in the habit.
        TaskItem().AddLevelProgress(levelUps, c.gain);
        EXPECT_EQ(prefs::kPlayerLevel.Get(), c.newLevel);
        EXPECT_EQ(prefs::kPlayerProgress.Get(), c.newProgress);
        EXPECT_EQ(levelUps[2], c.newLevel > c.level ? std::optional(LevelUp{c.newLevel, ""}) : std::nullopt);
    }
    EXPECT_EQ(TaskController::NeededProgress(1), 5);
    EXPECT_EQ(TaskController::NeededProgress(6), 10);
}

TEST_F(HabitProgressTest, ACompletionThatLevelsGroupAndPlayerFillsTheirSlotsInOrderAndHeals) {
    // The player is one short of the 5 needed at level 1. A normal habit levels with its first
    // completion, so this one call lifts habit, group and player.
    prefs::kPlayerProgress.Set(4);
    prefs::kPlayerLife.Set(0.3f);
    TaskItem& task = Add(Habit(TaskItem::kNormal));
    EXPECT_THAT(tasks().AddTaskProgress(task),
                ElementsAre(std::nullopt, Optional(LevelUp{1, "Sport"}), Optional(LevelUp{2, ""})));
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), 0.8f);
    tasks().AddTaskProgress(task);
    // Another 0.5 would make 1.3, so life stops at the full 1.0.
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), 1.0f);
}

TEST_F(HabitProgressTest, AHabitOfNoGroupChangesNothingButBothFilesAreSaved) {
    // Writes still pending from waking must be finished first, or they could recreate the files
    // after their removal and fake the result.
    Controller::FlushSaves();
    std::filesystem::remove(DataPath("JSON/Tasks/tasks.json"));
    std::filesystem::remove(DataPath("JSON/Tasks/taskgroups.json"));
    // List 7 matches none of the five groups.
    TaskItem& task = Add(Habit(TaskItem::kSmall, 50.0, 7));
    prefs::kPlayerLife.Set(0.3f);

    EXPECT_THAT(tasks().AddTaskProgress(task), ElementsAre(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(task.points, 0);
    EXPECT_EQ(task.counter, 0);
    EXPECT_EQ(task.score, 50.0);
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), 0.3f);
    Controller::FlushSaves();
    EXPECT_TRUE(std::filesystem::exists(DataPath("JSON/Tasks/tasks.json")));
    EXPECT_TRUE(std::filesystem::exists(DataPath("JSON/Tasks/taskgroups.json")));
}

TEST_F(HabitProgressTest, ASizeOpensItsCellsAndWeakensByItsSquare) {
    // The daily loss is the score divided by 10 times the square of size plus 1: by 10 for small,
    // 40 for normal, 90 for big and 360 for size 5. Size -1 gives a divisor of 0 and must lose
    // nothing.
    const struct {
        int difficulty, fields;
        double afterADay;
    } cases[] = {
        {TaskItem::kSmall, 1, 90.0},
        {TaskItem::kNormal, 3, 97.5},
        {TaskItem::kBig, 5, 100.0 - 100.0 / 90.0},
        {-1, 1, 100.0},  // a divisor of 0 would be no decay but a crash
        {5, 1, 100.0 - 100.0 / 360.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.difficulty);
        TaskItem task;
        task.difficulty = c.difficulty;
        task.score = 100.0;
        EXPECT_EQ(task.NumberOfFieldsToFree(), c.fields);
        task.DecreaseScore(1);
        EXPECT_NEAR(task.score, c.afterADay, 1e-4);
        // Zero and negative day counts, as from a clock set back, must leave the score alone.
        task.DecreaseScore(0);
        task.DecreaseScore(-3);
        EXPECT_NEAR(task.score, c.afterADay, 1e-4) << "no day, no decay";
    }
}

TEST_F(HabitProgressTest, DecayStopsAtZeroAndEndsForAClockYearsOff) {
    TaskItem task;
    task.difficulty = TaskItem::kBig;
    task.score = 100.0;
    // A big habit keeps 89/90 of its score each day. Over this many days that is far below what a
    // double can hold, so the checks accept 0 or a tiny remainder, but nothing negative.
    task.DecreaseScore(739'000);  // a date read as the year 1
    EXPECT_GE(task.score, 0.0);
    EXPECT_LT(task.score, 1e-300);
    EXPECT_EQ(task.Gold(), 0);

    task.score = -5.0;
    task.DecreaseScore(1);
    EXPECT_EQ(task.score, 0.0) << "below 0 is set to 0";
}

TEST_F(HabitProgressTest, StrongHabitsPayScaledGoldFromThirtyOn) {
    prefs::kPlayerLevel.Set(20);
    // The base is a tenth of the score, rounded down, and 0 below 30: 39.99 gives 3 and 72.9 gives
    // 7. The player's level then scales it.
    const struct {
        double score;
        int base;
    } cases[] = {{29.99, 0}, {30.0, 3}, {39.99, 3}, {72.9, 7}, {100.0, 10}};
    for (const auto& c : cases) {
        TaskItem task;
        task.score = c.score;
        EXPECT_EQ(task.Gold(), c.base == 0 ? 0 : Constants::GetScaledGold(c.base, 20)) << "score " << c.score;
    }
    TaskItem small;
    small.difficulty = TaskItem::kSmall;
    small.score = 100.0;
    // Days compound, each taking a tenth of what is left: 100, 90, 81, 72.9. Three tenths of the
    // start would leave 70.
    small.DecreaseScore(3);
    EXPECT_NEAR(small.score, 72.9, 1e-9);
    EXPECT_EQ(small.Gold(), Constants::GetScaledGold(7, 20));
}

TEST_F(HabitProgressTest, ToDosPayByTheirDifficulty) {
    prefs::kPlayerLevel.Set(17);
    // Shifted by one so that difficulty -1 reads index 0. The zeros at both ends are the
    // difficulties outside 0 to 4, which pay nothing.
    const int bases[] = {0, 40, 80, 150, 300, 500, 0};
    for (int difficulty = -1; difficulty <= 5; ++difficulty) {
        const int base = bases[difficulty + 1];
        EXPECT_EQ(Todo::GetGoldReward(difficulty), base == 0 ? 0 : Constants::GetScaledGold(base, 17))
            << "difficulty " << difficulty;
    }
}

TEST_F(HabitProgressTest, ATypedNameGoesToTheFieldOfTheInterfaceLanguage) {
    // The reference stays valid after the returned pointer is gone, because the controller's list
    // also owns the record.
    TaskItem& task = *tasks().AddTask("Run", 0);
    const TodoPtr todo = todos().AddTodo("Call mum", 4);
    EXPECT_EQ(task.name, "");
    EXPECT_EQ(task.translation, "Run");
    EXPECT_EQ(todo->translation, "Call mum");
    EXPECT_EQ(todo->difficulty, 4);
    LanguageSettings::Select("fr");
    EXPECT_EQ(task.GetName(), "Run") << "every language but German shows the other field";

    LanguageSettings::Select("de");
    EXPECT_EQ(task.DisplayName(), "") << "nothing was typed in German";
    EXPECT_EQ(todo->GetName(), "");
    // Overwriting under German fills only the German field; the other text stays and shows again
    // once the language is switched back.
    tasks().OverwriteTask(task.id, "Laufen", TaskItem::kBig);
    EXPECT_EQ(task.name, "Laufen");
    EXPECT_EQ(task.translation, "Run");
    EXPECT_EQ(task.difficulty, TaskItem::kBig);
    todos().OverwriteTodo(todo->id, "Mama anrufen", 1);
    EXPECT_EQ(todo->GetName(), "Mama anrufen");
    EXPECT_EQ(todo->difficulty, 1);

    LanguageSettings::Select("en");
    EXPECT_EQ(tasks().GetTaskById(task.id)->GetName(), "Run");
    EXPECT_EQ(todos().GetTodoById(todo->id)->GetName(), "Call mum");
    EXPECT_EQ(Group(1).Name(), "Work");
    LanguageSettings::Select("de");
    EXPECT_EQ(Group(1).Name(), "Arbeit");
}

}  // namespace
}  // namespace emberlore
