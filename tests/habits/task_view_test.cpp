/*
 * Drives the habit view inside the booted game. BootInTaskMode stores preferences and lists before
 * Boot, because they are read while the game starts, and View opens the view on first use. Tests
 * then call the view, press buttons or simulate touches, and compare rows, records and
 * preferences. The tutorial tests at the end boot with the introduction still ahead and press
 * through its panels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "habits/task_controller.h"
#include "habits/taskmanager.h"
#include "habits/todo_controller.h"
#include "habits/todo_item.h"
#include "habits/tutorial.h"
#include "sounds/sound_paths.h"
#include "support/running_game_test.h"
#include "support/sound_capture.h"
#include "support/touch.h"
#include "world/reward_controller.h"

namespace emberlore {
namespace {

using engine::GameObject;
using testing_support::Hold;
using testing_support::Tap;

// The scores probe the list of strong habits: 30 lies exactly on the limit, 30.01 just above it
// and twice to make a tie, and 80 at the top. Habit 13 is alone in group 1, the others share group
// 0.
constexpr char kTasks[] = R"([{"id":11,"name":"A","list":0,"score":30,"difficulty":0},)"
                          R"({"id":12,"name":"B","list":0,"score":30.01,"difficulty":1},)"
                          R"({"id":13,"name":"C","list":1,"score":80,"difficulty":2},)"
                          R"({"id":14,"name":"D","list":0,"score":30.01,"difficulty":0}])";
constexpr char kTodos[] =
    R"([{"id":21,"name":"Keller","difficulty":3},{"id":22,"name":"Post","difficulty":0}])";

// Returns the rows in their order on screen and skips inactive ones, so a hidden row counts as
// gone.
std::vector<std::string> Names(const GameObject& content) {
    std::vector<std::string> names;
    for (const auto& child : content.children())
        if (child->activeSelf()) names.push_back(child->name());
    return names;
}

class TaskViewTest : public testing_support::RunningGameTest {
protected:
    // A null list leaves the shipped habits in place. The tutorial is marked as finished so that
    // its panels do not cover the view.
    void BootInTaskMode(const char* tasks = kTasks, int openList = 0) {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLevel.Set(1);
        prefs::kTasksOn.Set(1);
        prefs::kTutorialTaskFinished.Set(1);
        prefs::kOpenList.Set(openList);
        prefs::kPlayerGold.Set(100);
        if (tasks) WriteDataFile("JSON/Tasks/tasks.json", tasks);
        WriteDataFile("JSON/Tasks/todos.json", kTodos);
        Boot();
    }
    // Found once and then kept, so the game must have booted before the first call.
    Taskmanager& View() {
        if (!view_) {
            OpenView(ViewIndex::tasks);
            view_ = menu().scenes->FindChild("Tasks")->GetComponent<Taskmanager>();
        }
        return *view_;
    }
    GameObject& Content() { return *View().contentTasks.get(); }
    Taskmanager* view_ = nullptr;
    // Throws for a missing row, so the test fails with the row's name and not on a null reference.
    GameObject& Row(const std::string& name) {
        GameObject* row = Content().FindChild(name);
        if (!row) throw std::runtime_error("no row " + name);
        return *row;
    }
    TaskController& tasks() { return *Utility::GetGameControllerComponent<TaskController>(); }
    TodoController& todos() { return *Utility::GetGameControllerComponent<TodoController>(); }
    // Panels flagged as deleted can still be children of the container, so they are left out.
    // Without a container no reward has been shown and the result is empty.
    static std::vector<RewardController*> RewardPanels() {
        GameObject* canvas = ReferenceScene::Instance()->menuCanvas.get();
        GameObject* container = canvas->FindChild(RewardController::kContainer);
        std::vector<RewardController*> panels;
        if (!container) return panels;
        for (const auto& child : container->children())
            if (auto* panel = child->GetComponent<RewardController>(); panel && !panel->isDeleted)
                panels.push_back(panel);
        return panels;
    }
};

TEST_F(TaskViewTest, EachTabShowsItsRowsAndAnUnknownListShowsTheOverview) {
    BootInTaskMode();
    Taskmanager& view = View();
    // List -1 is the overview, 0 to 4 are the groups, 5 holds the strong habits by falling score
    // and 6 the to-dos. Only groups and to-dos end with a Plus row.
    const struct {
        int openList;
        std::vector<std::string> rows;
    } cases[] = {
        {-1, {"Level", "Taskgroup0", "Taskgroup1", "Taskgroup2", "Taskgroup3", "Taskgroup4"}},
        {0, {"Taskgroup0", "Seperator", "11", "12", "14", "Plus"}},
        {1, {"Taskgroup1", "Seperator", "13", "Plus"}},
        {4, {"Taskgroup4", "Seperator", "Plus"}},
        // 30 itself is not strong; equal scores keep the list's order.
        {5, {"13", "12", "14"}},
        {6, {"21", "22", "Plus"}},
        {7, {"Level", "Taskgroup0", "Taskgroup1", "Taskgroup2", "Taskgroup3", "Taskgroup4"}},
        {-5, {"Level", "Taskgroup0", "Taskgroup1", "Taskgroup2", "Taskgroup3", "Taskgroup4"}},
    };
    for (const auto& c : cases) {
        view.DisplayList(c.openList);
        EXPECT_EQ(Names(Content()), c.rows) << "openList " << c.openList;
        // Values outside -1 to 6 are stored as -1, so the next opening starts from a valid list.
        EXPECT_EQ(prefs::kOpenList.Get(), c.openList < -1 || c.openList > 6 ? -1 : c.openList);
    }
}

TEST_F(TaskViewTest, ChoosingTheSameTabTwiceLowersItsMarkerOnce) {
    BootInTaskMode();
    Taskmanager& view = View();
    const auto height = [&](int list) {
        return engine::ui::RectTransform::Of(*view.TabMarker(list)).anchoredPosition.y;
    };
    // The view opened on list 0, so the marker of tab 2 has not been moved yet.
    const float rest = height(2);
    view.DisplayList(2);
    // The repeated choice must not add the offset again, or the marker would sink further with
    // each tap.
    view.DisplayList(2);
    EXPECT_FLOAT_EQ(height(2), rest - Taskmanager::TAB_OFFSET);
    view.DisplayList(3);
    EXPECT_FLOAT_EQ(height(2), rest);
    EXPECT_FLOAT_EQ(height(3), rest - Taskmanager::TAB_OFFSET);
}

TEST_F(TaskViewTest, PipsShowOneLessThanTheNeedAndColourTheProgress) {
    BootInTaskMode();
    Taskmanager& view = View();
    GameObject& row = Row("11");
    const auto& pips = row.GetComponent<TaskRow>()->pips;
    // With a need of 2 and progress 1, a single pip shows and is bright. With a need of 10 and
    // progress 4, nine show and four are bright. The last step needs no pip, because reaching the
    // need levels up.
    for (const auto& [needed, progress] : {std::pair{2, 1}, std::pair{10, 4}}) {
        view.SetProgressBar(row, progress, needed, 3, 60);
        for (int i = 0; i < 10; ++i) {
            const auto* pip = pips[static_cast<size_t>(i)];
            EXPECT_EQ(pip->gameObject().activeSelf(), i < needed - 1) << needed << " pip " << i;
            if (i < needed - 1) {
                EXPECT_EQ(pip->color, i < progress ? Taskmanager::brightColor : Taskmanager::darkColor);
            }
        }
    }
}

TEST_F(TaskViewTest, ACompletionThatLevelsGroupAndPlayerOpensTheGroupsPanelFirst) {
    // One completion short of both levels.
    WriteDataFile(
        "JSON/Tasks/taskgroups.json",
        R"([{"name":"Sport","index":0,"level":0,"progress":3},{"name":"Arbeit","index":1},)"
        R"({"name":"Lernen","index":2},{"name":"Haushalt","index":3},{"name":"Gesundheit","index":4}])");
    // Level 1 needs 5, so the single point from the habit's level-up also lifts the player.
    prefs::kPlayerProgress.Set(4);
    BootInTaskMode(R"([{"id":11,"name":"A","list":0,"level":0,"progress":3,"difficulty":1}])");
    Taskmanager& view = View();
    view.IncrementTask(Row("11"));
    const auto panels = RewardPanels();
    ASSERT_EQ(panels.size(), 2u);
    // The first one opened shows; the player's waits hidden behind it.
    const auto shown =
        std::ranges::find_if(panels, [](auto* panel) { return panel->gameObject().activeSelf(); });
    ASSERT_NE(shown, panels.end());
    EXPECT_EQ((*shown)->categoryLabel->text, "Sport");
    EXPECT_EQ(tasks().GetTaskById(11)->points, 1);
    // The rows are updated in place: the habit's counter and the group's level change without the
    // list being shown again.
    EXPECT_EQ(Row("11").GetComponent<TaskRow>()->counter->text, "1");
    EXPECT_EQ(Row("Taskgroup0").GetComponent<TaskRow>()->levelNumber->text, "1");
}

TEST_F(TaskViewTest, ANewHabitConfirmedAtBigIsStoredBig) {
    BootInTaskMode();
    Taskmanager& view = View();
    // Cleared so that the 1 below can only come from adding the habit.
    prefs::kReloadMap.Set(0);
    // Opens a row in its edit state; the record is created only when it is confirmed.
    view.AddItem();
    GameObject* row = view.openTask.get();
    ASSERT_NE(row, nullptr);
    auto& parts = *row->GetComponent<TaskRow>();
    parts.input->SetText("Schwimmen");
    parts.slider->SetValue(2);
    EXPECT_EQ(parts.editLabel->text, "big");
    // Counted while the new row is already open, so the extra record below must come from the
    // confirm button, child 1 of the button row.
    const size_t before = tasks().taskList.size();
    // The row under the new one may still be scrolling into sight.
    Content()
        .FindChild(Taskmanager::kButtonRowName)
        ->GetChild(1)
        ->GetComponent<engine::ui::Button>()
        ->Press();
    ASSERT_EQ(tasks().taskList.size(), before + 1);
    const TaskItemPtr added = tasks().taskList.back();
    EXPECT_EQ(added->difficulty, TaskItem::kBig);
    EXPECT_EQ(added->list, 0);
    // The row outlives the confirmation and takes the new record's id as its name, by which later
    // lookups find it.
    EXPECT_EQ(row->name(), std::to_string(added->id));
    EXPECT_EQ(prefs::kReloadMap.Get(), 1);
    EXPECT_FALSE(view.CheckForOpenTask());
}

TEST_F(TaskViewTest, CancellingANewTodoRemovesItsRowAndStoresNothing) {
    BootInTaskMode();
    Taskmanager& view = View();
    view.DisplayList(Taskmanager::kTodos);
    view.AddItem();
    ASSERT_TRUE(view.CheckForOpenTask());
    // Child 0 of the button row cancels. Nothing was stored for the new row, so only the row has
    // to go.
    Content()
        .FindChild(Taskmanager::kButtonRowName)
        ->GetChild(0)
        ->GetComponent<engine::ui::Button>()
        ->Press();
    Step();
    EXPECT_EQ(Names(Content()), (std::vector<std::string>{"21", "22", "Plus"}));
    EXPECT_EQ(todos().todoList.size(), 2u);
}

TEST_F(TaskViewTest, TapsAndLongPressesOnOtherRowsWaitWhileARowIsEdited) {
    BootInTaskMode();
    Taskmanager& view = View();
    view.EditTask(Row("11"));
    GameObject* edited = view.openTask.get();
    // Normally the long press would open the editor of row 12 and the tap would complete habit 14.
    // Both must be ignored, or the unsaved edit in row 11 would lose its place.
    Hold(Row("12"), 1.0);
    Tap(Row("14"));
    EXPECT_EQ(view.openTask.get(), edited);
    EXPECT_FALSE(Row("12").GetComponent<TaskRow>()->edit->activeSelf());
    EXPECT_EQ(tasks().GetTaskById(14)->counter, 0);
}

TEST_F(TaskViewTest, DeletingAfterTheQuestionRemovesTheRecord) {
    BootInTaskMode();
    Taskmanager& view = View();
    prefs::kReloadMap.Set(0);
    view.EditTask(Row("12"));
    // This press only opens the question; the record goes after the answer. The frame in between
    // lets the dialog appear before it is tapped.
    Row("12").GetComponent<TaskRow>()->edit->FindChild("Delete")->GetComponent<engine::ui::Button>()->Press();
    Step();
    Tap("Buttons/Button1");
    EXPECT_EQ(tasks().GetTaskById(12), nullptr);
    EXPECT_EQ(prefs::kReloadMap.Get(), 1);
    EXPECT_EQ(Names(Content()), (std::vector<std::string>{"Taskgroup0", "Seperator", "11", "14", "Plus"}));
}

TEST_F(TaskViewTest, AToDoTappedTwiceInOneFramePaysOnce) {
    BootInTaskMode();
    Taskmanager& view = View();
    view.DisplayList(Taskmanager::kTodos);
    // The reference serves both calls with no frame between them, as with two taps at once. The
    // first call takes the record out, so the second finds nothing to pay for.
    GameObject& row = Row("21");
    view.FinishTodo(row);
    view.FinishTodo(row);
    EXPECT_EQ(RewardPanels().size(), 1u);
    EXPECT_EQ(todos().GetTodoById(21), nullptr);
    EXPECT_EQ(Names(Content()), (std::vector<std::string>{"22", "Plus"}));
}

TEST_F(TaskViewTest, TheGroupInfoOpensAboveOrBelowThePointerAndTheNextPressClosesIt) {
    BootInTaskMode();
    Taskmanager& view = View();
    // At y 200 the pivot is the lower edge and the panel grows upwards; at y 500 it is the upper
    // edge and the panel grows downwards.
    for (const auto& [y, up] : {std::pair{200.0f, true}, std::pair{500.0f, false}}) {
        // A brief touch puts the pointer at the height under test before the panel is opened from
        // code.
        testing_support::FingerDown(engine::Vec2{400, y});
        testing_support::FingerUp(engine::Vec2{400, y});
        view.ShowTaskgroupInfo(tasks().taskgroupList[1]);
        GameObject* info = view.openTaskgroupInfo.get();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(engine::ui::RectTransform::Of(*info).pivot.y, up ? 0.0f : 1.0f) << y;
        const auto texts = info->GetComponentsInChildren<engine::ui::Text>();
        EXPECT_EQ(texts[0]->text, tasks().taskgroupList[1].Name());
        EXPECT_TRUE(texts[2]->text.empty());
        // A press elsewhere must close the panel and clear the pointer, so the second round starts
        // with none open.
        Tap(engine::Vec2{10, 10});
        EXPECT_EQ(view.openTaskgroupInfo.get(), nullptr) << y;
    }
}

TEST_F(TaskViewTest, TheSliderLabelsNameEachValueAndNothingOutOfRange) {
    // To-dos have five named difficulties and habits three sizes, so 3 and 4 have a difficulty
    // label but no size label. Other values give an empty text.
    const struct {
        int value;
        const char* difficulty;
        const char* size;
    } cases[] = {{-1, "", ""},         {0, "effortless", "small"}, {1, "easy", "normal"},
                 {2, "normal", "big"}, {3, "tough", ""},           {4, "difficult", ""},
                 {5, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(TodoItem::DifficultyLabel(c.value), c.difficulty) << c.value;
        EXPECT_EQ(TodoItem::SizeLabel(c.value), c.size) << c.value;
    }
}

TEST_F(TaskViewTest, FillingARowIsSilentAndThePlayersSliderMovesSound) {
    BootInTaskMode();
    // Set up before the view opens, so that a sound made while the rows are filled would be
    // caught.
    testing_support::SoundCapture sounds;
    Taskmanager& view = View();
    view.DisplayList(Taskmanager::kTodos);
    auto& parts = *Row("21").GetComponent<TaskRow>();
    EXPECT_EQ(parts.editLabel->text, "tough");
    const auto sliderSounds = [&] {
        return std::ranges::count(sounds.Played(), std::string(sound_paths::kSlider));
    };
    EXPECT_EQ(sliderSounds(), 0);
    // Stands for the player's move: the label follows the new value, and exactly one sound is
    // played.
    parts.slider->SetValue(4);
    EXPECT_EQ(parts.editLabel->text, "difficult");
    EXPECT_EQ(sliderSounds(), 1);
}

class TaskTutorialTest : public TaskViewTest {
protected:
    void BootForTutorial(const char* tasks) {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLevel.Set(1);
        prefs::kTasksOn.Set(1);
        prefs::kTutorialTaskFinished.Set(0);
        // A list the checks below never expect, so the values -1, 0 and 6 show that the tutorial
        // itself switched the tab.
        prefs::kOpenList.Set(3);
        if (tasks) WriteDataFile("JSON/Tasks/tasks.json", tasks);
        Boot();
        Step(5);
    }
    // Looked up afresh on each call, and null once the tutorial has closed.
    Tutorial* Open() {
        GameObject* tutorial = GameObject::Find("TaskTutorial");
        return tutorial ? tutorial->GetComponent<Tutorial>() : nullptr;
    }
    void Press() { Tap(engine::Vec2{20, 20}); }
};

TEST_F(TaskTutorialTest, SeventeenPressesWalkThroughTheViewWithTheShippedHabits) {
    BootForTutorial(nullptr);
    ASSERT_NE(Open(), nullptr);
    for (int press = 1; press <= 3; ++press) Press();
    // The third press leaves the map for the habit view, and the change of view takes some frames.
    Step(30);
    EXPECT_EQ(ShownView(), "Tasks");
    EXPECT_EQ(prefs::kOpenList.Get(), -1);
    for (int press = 4; press <= 6; ++press) Press();
    EXPECT_EQ(prefs::kOpenList.Get(), 0);
    Press();  // 7: edits the second habit
    Taskmanager& view = *menu().scenes->FindChild("Tasks")->GetComponent<Taskmanager>();
    ASSERT_TRUE(view.CheckForOpenTask());
    // Children 0 and 1 are the group row and the separator, so child 3 is the second habit of the
    // first group.
    EXPECT_EQ(view.openTask.get(), view.contentTasks->GetChild(3));
    Press();
    Press();  // 9: cancels
    EXPECT_FALSE(view.CheckForOpenTask());
    for (int press = 10; press <= 15; ++press) Press();
    EXPECT_EQ(prefs::kOpenList.Get(), Taskmanager::kTodos);
    Press();
    // After 16 presses the last panel is still open; the 17th closes it and stores that the
    // tutorial is finished.
    ASSERT_NE(Open(), nullptr);
    Press();
    Step();
    EXPECT_EQ(prefs::kTutorialTaskFinished.Get(), 1);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(TaskTutorialTest, WithOneHabitInTheFirstGroupTheEditStepsDoNothing) {
    // With one habit, child 3 is the Plus row. The steps that edit the second habit must pass over
    // it, not open it as a habit.
    BootForTutorial(R"([{"id":11,"name":"A","list":0}])");
    for (int press = 1; press <= 9; ++press) {
        Press();
        if (press == 3) Step(30);
    }
    Taskmanager& view = *menu().scenes->FindChild("Tasks")->GetComponent<Taskmanager>();
    EXPECT_FALSE(view.CheckForOpenTask());
    EXPECT_EQ(Names(*view.contentTasks), (std::vector<std::string>{"Taskgroup0", "Seperator", "11", "Plus"}));
    // The skipped edit still uses up its presses, so the tutorial ends with the 17th here too.
    for (int press = 10; press <= 17; ++press) Press();
    Step();
    EXPECT_EQ(prefs::kTutorialTaskFinished.Get(), 1);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
