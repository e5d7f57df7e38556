#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "frame/views/scene_behavior.h"
#include "habits/task_item.h"

namespace engine {
class TemplateRegistry;
namespace ui {
class Button;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class CharController;
class Click;
class TaskController;
class Todo;
class TodoController;
class TodoItem;

// The parts of one row of the task view, set in its template; a row holds only those of its kind.
class TaskRow final : public engine::Component {
public:
    static constexpr size_t kPips = 10;

    engine::GameObject* icon = nullptr;  // the place of the group's icon
    engine::GameObject* display = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Image* levelBar = nullptr;
    engine::ui::Text* levelNumber = nullptr;
    std::array<engine::ui::Image*, kPips> pips{};
    engine::ui::Text* counter = nullptr;
    engine::GameObject* edit = nullptr;
    engine::ui::InputField* input = nullptr;
    engine::ui::Text* editLabel = nullptr;
    engine::ui::Slider* slider = nullptr;
    Click* click = nullptr;
    // Of a strong habit.
    engine::ui::Text* percent = nullptr;
    engine::ui::Image* strengthBar = nullptr;
    engine::ui::Text* gold = nullptr;
    // Of a task group.
    engine::ui::Image* skilltreeIcon = nullptr;
    engine::ui::Text* skillPoints = nullptr;
};

// The task view: the player's level and the task groups, a tab per group with its habits, the strongest
// habits and the to-dos. Rows are named by the decimal id of their record; every change goes through the
// controllers.
class Taskmanager final : public SceneBehavior {
public:
    static constexpr float TAB_OFFSET = 22.7f;
    static constexpr engine::Color darkColor{0.20784314f, 0.20784314f, 0.20784314f, 1.0f};
    static constexpr engine::Color brightColor{0.25882354f, 0.4392157f, 0.8666667f, 1.0f};
    static constexpr int kOverview = -1;
    static constexpr int kStrongHabits = 5;
    static constexpr int kTodos = 6;
    static constexpr int kTabCount = 8;
    // A habit counts as strong above this score.
    static constexpr double kStrongScore = 30.0;
    static constexpr char kButtonRowName[] = "TaskButtons";

    static void Build(engine::GameObject& root);

    void DisplayList(int listIndex);
    void AddItem();
    void IncrementTask(engine::GameObject& taskObj);
    void FinishTodo(engine::GameObject& todoObj);
    void EditTask(engine::GameObject& taskObj);
    void FinishEditItem(engine::GameObject& itemObj, const std::string& oldName, int oldDifficulty,
                        bool isReset);
    void FinishEditTask(int64_t taskId, const std::string& name, int openList, engine::GameObject& taskObj);
    void FinishEditTodo(int64_t todoId, const std::string& name, engine::GameObject& todoObj);
    void DeleteTask(engine::GameObject& taskObj);
    void DeleteTodo(engine::GameObject& todoObj);
    void OpenConfirmPanel(std::function<void()> saveCallback, std::function<void()> cancelCallback);
    void ShowTaskgroupInfo(const Taskgroup& taskgroup);
    void HideTaskgroupInfo();

    void OffsetTab(int listIndex);
    void DestroyOldTasks();
    void DisplayOverview();
    void DisplayTasks(int listIndex);
    void DisplayHabbits();
    void DisplayTodos();
    engine::GameObject* CreateLevelPanel();
    engine::GameObject* CreateTaskGroupObject(const Taskgroup& taskgroup);
    engine::GameObject* CreateTaskObject(const TaskItem& task, bool editOn);
    engine::GameObject* CreateTodoObject(const Todo& todo, bool editOn);
    void SetTaskIcon(engine::GameObject& itemObj, int index);
    void SetProgressBar(engine::GameObject& itemObj, int progress, int neededProgress, int level,
                        int maxLevel);
    void IncrementTaskgroup(int list);
    void DisplayLevelUps(const LevelUps& levelUps);
    void AddTaskButtonItem(engine::GameObject& itemObj);
    void AddTask();
    void AddTodo();
    void ScrollToBottom();
    bool CheckForOpenTask() const { return openTask.get() != nullptr; }
    // A row of a stored habit, which a tap completes.
    bool IsHabitRow(const engine::GameObject& row) const;
    // The marker of the tab of a list index: the tab's first grandchild, or the tab itself.
    engine::GameObject* TabMarker(int listIndex) const;

    // Templates and places, set in the view's template.
    std::string taskgroupItem;
    std::string taskItem;
    std::string habbitItem;
    std::string todoItem;
    std::string taskButtonItem;
    std::string levelPanel;
    std::string seperator;
    std::string taskgroupInfo;
    std::string confirmPanel;
    engine::WeakRef<engine::GameObject> plusItem;
    engine::WeakRef<engine::GameObject> taskGroupInfoPanel;
    engine::WeakRef<engine::GameObject> contentTasks;
    engine::WeakRef<engine::ui::ScrollRect> scrollView;
    std::vector<engine::WeakRef<engine::GameObject>> tabs;
    std::vector<engine::SpritePtr> skilltreeIcons;
    engine::AudioClipPtr deleteSound;
    engine::AudioClipPtr finishEditSound;
    engine::AudioClipPtr showInfoSound;
    engine::AudioClipPtr addTaskSound;
    engine::AudioClipPtr sliderSound;

    CharController* charController = nullptr;
    TaskController* taskController = nullptr;
    TodoController* todoController = nullptr;

    engine::WeakRef<engine::GameObject> openTask;
    engine::WeakRef<engine::GameObject> openTaskgroupInfo;
    int openTabIndex = -9999;
    bool loaded = false;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    engine::GameObject* MakeRow(const std::string& path, const std::string& name);
    void FillEditPart(engine::GameObject& row, int value, const std::string& name,
                      void (TodoItem::*changeLabel)(const engine::ui::Slider&));
    void BindPresses(engine::GameObject& row, std::function<void()> onTap);
    void OpenEdit(engine::GameObject& row, int value, const std::string& name);
    void DetachAndDestroy(engine::GameObject& row);
    static int SliderValue(const TaskRow& row);
    engine::GameObject* Canvas() const;
};

// The task view and its rows.
void RegisterTaskViewTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
