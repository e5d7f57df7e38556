/*
 * Checks the group, habit and to-do lists from two sides: as parsed straight from the shipped
 * resources, and as the controllers hold them after waking on a data folder. A test that needs
 * particular stored lists writes the JSON before Wake(), because loading happens there. Lists are
 * then compared as sets of ids, and Restart() or a fresh load shows what reached the disk.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/store/paths.h"
#include "frame/id_object.h"
#include "habits/habit_fixture.h"

namespace emberlore {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Pointee;

// Parses the resource without a controller, so the expected lists owe nothing to the loading and
// repair that the tests below check. The text is dereferenced unchecked, so the path must name an
// existing resource.
template <class T>
std::vector<T> Shipped(std::string_view path) {
    return Controller::DeserializeJson<std::vector<T>>(*engine::Resources::ReadText(path));
}

// Equal ids collapse in the set, so a list is free of repeats exactly when the set is as large as
// the list. Order is lost, and a null record must not be in the list because each one is
// dereferenced.
template <class List>
std::set<int64_t> Ids(const List& list) {
    std::set<int64_t> ids;
    for (const auto& record : list) ids.insert(record->id);
    return ids;
}

class HabitFilesTest : public HabitTest {};

TEST_F(HabitFilesTest, FiveGroupsInIndexOrderAndStarterHabitsAndToDosThatTheViewCanShow) {
    const auto groups = Shipped<Taskgroup>(TaskController::kTaskgroupsPath);
    ASSERT_EQ(groups.size(), 5u);
    for (int index = 0; index < 5; ++index) {
        const Taskgroup& group = groups[static_cast<size_t>(index)];
        SCOPED_TRACE(group.name);
        // Groups are fetched by position elsewhere in these tests, so the index must equal the
        // place in the list.
        EXPECT_EQ(group.index, index);
        for (const std::string* text :
             {&group.name, &group.description, &group.translationName, &group.translationDescription})
            EXPECT_FALSE(text->empty());
        EXPECT_EQ(group.maxLevel, 60);
    }

    const auto habits = Shipped<TaskItemPtr>(TaskController::kTasksPath);
    EXPECT_GE(std::ranges::count(habits, 0, [](const auto& task) { return task->list; }), 2)
        << "the tutorial edits the second habit of the first group";
    for (const TaskItemPtr& task : habits) {
        SCOPED_TRACE(task->name);
        // The bounds match the five group indexes, 0 to 4; a habit outside them would belong to no
        // group and could make no progress.
        EXPECT_THAT(task->list, ::testing::AllOf(::testing::Ge(0), ::testing::Le(4)));
        EXPECT_THAT(task->difficulty, ::testing::AllOf(::testing::Ge(0), ::testing::Le(2)));
        EXPECT_FALSE(task->name.empty());
        EXPECT_FALSE(task->translation.empty());
        // Points come from completions, so a starter habit begins with none to spend on the map.
        EXPECT_EQ(task->points, 0);
    }
    EXPECT_EQ(Ids(habits).size(), habits.size());

    const auto todos = Shipped<TodoPtr>(TodoController::kTodosPath);
    EXPECT_GE(todos.size(), 2u);
    for (const TodoPtr& todo : todos) {
        EXPECT_THAT(todo->difficulty, ::testing::AllOf(::testing::Ge(0), ::testing::Le(4)));
        EXPECT_FALSE(todo->name.empty());
        EXPECT_FALSE(todo->translation.empty());
    }
    EXPECT_EQ(Ids(todos).size(), todos.size());
}

TEST_F(HabitFilesTest, ANewGameStartsWithTheShippedListsAndKeepsWhatIsSaved) {
    Wake();
    EXPECT_EQ(tasks().taskList.size(), Shipped<TaskItemPtr>(TaskController::kTasksPath).size());
    EXPECT_EQ(todos().todoList.size(), Shipped<TodoPtr>(TodoController::kTodosPath).size());
    EXPECT_EQ(tasks().charController.get(), &hero());

    const int64_t added = tasks().AddTask("Stretch", 4)->id;
    tasks().DeleteTask(tasks().taskList.front()->id);
    // No habit has this id, so the call must leave the list as it is.
    tasks().DeleteTask(12345);
    todos().DeleteTodo(todos().todoList.front()->id);
    const auto ids = Ids(tasks().taskList);
    const auto todoIds = Ids(todos().todoList);
    Restart();
    EXPECT_EQ(Ids(tasks().taskList), ids);
    EXPECT_EQ(Ids(todos().todoList), todoIds);
    EXPECT_EQ(tasks().GetTaskById(added)->list, 4);
    EXPECT_EQ(tasks().GetTaskById(12345), nullptr);
}

TEST_F(HabitFilesTest, AnAddedRecordNeverTakesAnIdItsListHolds) {
    WriteDataFile("JSON/Tasks/tasks.json", "[]");
    WriteDataFile("JSON/Tasks/todos.json", "[]");
    Wake();
    // The clock stands still, so the next ids are the ones after this.
    const int64_t next = IdObject::GenerateId() + 1;
    // Pushed straight into the list, so that it can hold an id which the generator has yet to give
    // out.
    tasks().taskList.push_back(Habit(TaskItem::kSmall));
    tasks().taskList.back()->id = next;
    todos().todoList.push_back(std::make_shared<Todo>());
    todos().todoList.back()->id = next + 1;

    EXPECT_NE(tasks().AddTask("A", 0)->id, next);
    EXPECT_NE(todos().AddTodo("B", 0)->id, next + 1);
    // Two distinct ids are the planted habit's and the added one's; a collision would leave only
    // one.
    EXPECT_EQ(Ids(tasks().taskList).size(), 2u);
    EXPECT_EQ(Ids(todos().todoList).size(), 2u);
}

TEST_F(HabitFilesTest, RepeatedIdsAndEmptyEntriesAreRepairedOnLoadAndSaved) {
    // Of four entries the null is dropped, leaving three. The first 7 stays, the second 7 gets a
    // new id, and that id must not be 8 either.
    WriteDataFile("JSON/Tasks/tasks.json",
                  R"([{"id":7,"name":"A"},null,{"id":7,"name":"B"},{"id":8,"name":"C"}])");
    WriteDataFile("JSON/Tasks/todos.json", R"([{"id":3,"name":"X"},{"id":3,"name":"Y"}])");
    Wake();

    ASSERT_EQ(tasks().taskList.size(), 3u);
    EXPECT_EQ(tasks().taskList[0]->id, 7) << "the first keeps its id";
    EXPECT_EQ(Ids(tasks().taskList).size(), 3u);
    EXPECT_EQ(tasks().GetTaskById(7)->name, "A");
    EXPECT_EQ(Ids(todos().todoList).size(), 2u);
    // One warning for the repeated 7 among the habits and one for the repeated 3 among the to-dos.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "was held twice"), 2);
    // The new id must be on disk too, so that the next load finds the same ids and has nothing
    // left to repair.
    EXPECT_EQ(Ids(SavedTasks()), Ids(tasks().taskList));
}

TEST_F(HabitFilesTest, GroupsAreSortedByIndexAndMissingOnesComeFromTheShippedList) {
    // The stored indexes are 3, 1, 1, 9, 0 and -1. Sorting and dropping the second 1, the 9 and
    // the -1 leaves 0, 1 and 3, so 2 and 4 are filled from the shipped groups.
    WriteDataFile("JSON/Tasks/taskgroups.json",
                  R"([{"name":"C","index":3,"level":5},{"name":"A","index":1,"level":2},)"
                  R"({"name":"A twice","index":1},{"name":"Far","index":9},{"name":"Z","index":0},)"
                  R"({"name":"Minus","index":-1}])");
    Wake();

    EXPECT_THAT(tasks().taskgroupList,
                ElementsAre(Field(&Taskgroup::name, "Z"), Field(&Taskgroup::name, "A"),
                            Field(&Taskgroup::name, "Lernen"), Field(&Taskgroup::name, "C"),
                            Field(&Taskgroup::name, "Gesundheit")));
    for (int index = 0; index < 5; ++index) EXPECT_EQ(tasks().taskgroupList[index].index, index);
    EXPECT_EQ(tasks().taskgroupList[3].level, 5) << "a stored group keeps its progress";
    // Three rejected entries and two missing groups add up to five.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "task group"), 5);

    // Waits for pending writes, since the next line reads the file back.
    Controller::FlushSaves();
    const auto saved = Controller::LoadJson(TaskController::kTaskgroupsPath, std::vector<Taskgroup>{});
    EXPECT_EQ(saved.size(), 5u);
}

}  // namespace
}  // namespace emberlore
