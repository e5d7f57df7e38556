/*
 * Runs the task view: it fills the list for the chosen tab and turns taps, long presses and edits
 * into calls on the task and to-do controllers. DisplayList is the centre of it; it stores the
 * open list in the preferences, clears the old rows and builds new ones, and other methods read
 * that preference to tell habits from to-dos. A row carries its item's id as its object name, so a
 * press goes from row to id to controller, and an id that is no longer stored ends the action.
 * Editing goes through OpenEdit, a button row below the edited one and FinishEditItem, with
 * openTask marking the row in between. Deleting, or finishing a to-do, makes the whole list again,
 * after which the old row must not be used.
 */
#include "habits/taskmanager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "frame/widgets/click.h"
#include "habits/habit_hooks.h"
#include "habits/task_controller.h"
#include "habits/task_view_layout.h"
#include "habits/todo.h"
#include "habits/todo_controller.h"
#include "habits/todo_item.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "world/reward_controller.h"

namespace emberlore {

using engine::GameObject;

namespace {

// The whole name has to be a number: "42" gives 42, while "Taskgroup2", "Level", "42a" and an
// empty name give nothing. That keeps rows without a stored item from being taken for one.
std::optional<int64_t> RowId(const GameObject& row) {
    const std::string& name = row.name();
    int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

TaskRow* RowOf(GameObject& object) {
    return object.GetComponent<TaskRow>();
}

// Row templates differ in the parts they have, so a missing label is skipped here instead of being
// tested at each call.
void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->text = text;
}

bool InRange(int value, int size) {
    return value >= 0 && value < size;
}

}  // namespace

// --- enabling ---

void Taskmanager::OnEnable() {
    charController = Utility::GetGameControllerComponent<CharController>();
    taskController = Utility::GetGameControllerComponent<TaskController>();
    // A to-do controller that is already set is kept, unlike the other two, which are looked up
    // again whenever the view is enabled.
    if (!todoController) todoController = Utility::GetGameControllerComponent<TodoController>();
    // The first enabling fetches the controllers and leaves the drawing to Start; otherwise the
    // list would be built twice on opening. Later ones draw here, as Start does not run again, and
    // so pick up changes made while the view was hidden.
    if (!loaded) {
        loaded = true;
        return;
    }
    DisplayList(prefs::kOpenList.Get());
}

void Taskmanager::Start() {
    DisplayList(prefs::kOpenList.Get());
}

void Taskmanager::Update() {
    // Any primary press closes the group info, wherever it lands.
    if (engine::Input::Current().PrimaryPressed()) HideTaskgroupInfo();
}

// Null when there is no reference scene. Confirm and reward panels are opened on this canvas, so
// callers need a way to go on without it.
GameObject* Taskmanager::Canvas() const {
    const ReferenceScene* scene = ReferenceScene::Instance();
    return scene ? scene->menuCanvas.get() : nullptr;
}

// --- the tabs ---

void Taskmanager::DisplayList(int listIndex) {
    // The map and old archives write this value; one out of range must not pick a tab that is not there.
    if (listIndex < kOverview || listIndex > kTodos) {
        engine::Log::Warning(
            fmt::format("The task list {} does not exist; the overview is shown", listIndex));
        listIndex = kOverview;
    }
    // Runs on the corrected index, so a bad value moves the overview's tab and is also overwritten
    // in the preferences by the next line.
    OffsetTab(listIndex);
    prefs::kOpenList.Set(listIndex);
    // Comes before the new rows are made, because it removes everything in the list but the plus.
    // It also drops a row being edited, with its unsaved input.
    DestroyOldTasks();
    switch (listIndex) {
        case kOverview: DisplayOverview(); break;
        case kStrongHabits: DisplayHabbits(); break;
        case kTodos: DisplayTodos(); break;
        default: DisplayTasks(listIndex); break;
    }
    // The plus survived the clearing, so it now stands before the new rows. Moving it to the end
    // puts a group's own row at the top, where IncrementTaskgroup looks for it. This is done even
    // when the plus is hidden.
    if (GameObject* plus = plusItem.get()) {
        const bool shown = listIndex != kOverview && listIndex != kStrongHabits;
        plus->SetActive(shown);
        plus->SetAsLastSibling();
    }
    if (engine::ui::ScrollRect* view = scrollView.get()) {
        // Without this, a list still gliding, as after ScrollToBottom, would carry its speed over
        // into the new one and leave the top.
        view->velocity = {};
        view->ScrollToTop();
    }
}

// Walks tab, frame, marker and settles for the deepest of them that exists, so a tab without a
// marker still gives something to move. List -1 is tab 0; an index with no tab gives null, which
// lets OffsetTab be called before any tab is open.
GameObject* Taskmanager::TabMarker(int listIndex) const {
    const int at = listIndex + 1;
    if (!InRange(at, static_cast<int>(tabs.size()))) return nullptr;
    GameObject* tab = tabs[static_cast<size_t>(at)].get();
    if (!tab || tab->childCount() == 0) return tab;
    GameObject* first = tab->GetChild(0);
    return first->childCount() > 0 ? first->GetChild(0) : first;
}

void Taskmanager::OffsetTab(int listIndex) {
    // The offsets are relative, so showing the same list again must leave them alone. Going from
    // list 2 to list 4 lowers marker 4 by TAB_OFFSET and raises marker 2 by the same amount, which
    // returns it to its place.
    if (listIndex == openTabIndex) return;
    if (GameObject* marker = TabMarker(listIndex))
        engine::ui::RectTransform::Of(*marker).anchoredPosition.y -= TAB_OFFSET;
    if (GameObject* previous = TabMarker(openTabIndex))
        engine::ui::RectTransform::Of(*previous).anchoredPosition.y += TAB_OFFSET;
    openTabIndex = listIndex;
}

// SetTaskIcon also depends on the detaching: it loops until its icon place has no children, and
// would not end if they stayed until their destruction.
void Taskmanager::DetachAndDestroy(GameObject& row) {
    // Out of the list at once, so that the rows made next take the places the tutorial counts.
    row.SetParent(nullptr);
    GameObject::Destroy(&row);
}

void Taskmanager::DestroyOldTasks() {
    GameObject* content = contentTasks.get();
    if (!content) return;
    // Collected first, because detaching a row changes the child list that is being walked.
    std::vector<GameObject*> rows;
    for (const auto& child : content->children())
        if (child.get() != plusItem.get()) rows.push_back(child.get());
    for (GameObject* row : rows) DetachAndDestroy(*row);
    openTask = nullptr;
}

void Taskmanager::DisplayOverview() {
    // Needs just the preferences, so the player's level is shown even when there is no task
    // controller.
    CreateLevelPanel();
    if (!taskController) return;
    for (const Taskgroup& group : taskController->taskgroupList) CreateTaskGroupObject(group);
}

void Taskmanager::DisplayTasks(int listIndex) {
    if (!taskController) return;
    const auto& groups = taskController->taskgroupList;
    if (InRange(listIndex, static_cast<int>(groups.size())))
        CreateTaskGroupObject(groups[static_cast<size_t>(listIndex)]);
    // Made even when the index has no group, so the habits below always follow a separator. They
    // keep the order of the controller's list.
    MakeRow(seperator, "Seperator");
    for (const TaskItemPtr& task : taskController->taskList)
        if (task->list == listIndex) CreateTaskObject(*task, false);
}

void Taskmanager::DisplayHabbits() {
    if (!taskController) return;
    std::vector<TaskItemPtr> strong;
    // The copy holds shared task pointers, so sorting it leaves the controller's own list in
    // order. A score of exactly kStrongScore does not count as strong.
    std::ranges::copy_if(taskController->taskList, std::back_inserter(strong),
                         [](const TaskItemPtr& task) { return task->score > kStrongScore; });
    // Ties keep the order of the list.
    std::ranges::stable_sort(strong, std::ranges::greater{}, &TaskItem::score);
    for (const TaskItemPtr& task : strong) {
        GameObject* row = MakeRow(habbitItem, std::to_string(task->id));
        if (!row) continue;
        TaskRow& parts = *RowOf(*row);
        SetTaskIcon(*row, task->list);
        SetText(parts.nameLabel, task->DisplayName());
        // Cut, not rounded: a score of 87.9 reads "87%", so 100% appears no earlier than a score
        // of 100. The bar below uses the full value, clamped to its ends.
        SetText(parts.percent, fmt::format("{}%", static_cast<int64_t>(std::trunc(task->score))));
        if (parts.strengthBar)
            parts.strengthBar->fillAmount = static_cast<float>(std::clamp(task->score / 100.0, 0.0, 1.0));
        SetText(parts.gold, std::to_string(task->Gold()));
    }
}

void Taskmanager::DisplayTodos() {
    if (!todoController) return;
    for (const TodoPtr& todo : todoController->todoList) CreateTodoObject(*todo, false);
}

// --- rows ---

GameObject* Taskmanager::MakeRow(const std::string& path, const std::string& name) {
    GameObject* content = contentTasks.get();
    if (!content) return nullptr;
    GameObject* row = engine::TemplateRegistry::Current().Instantiate(path, content, name);
    if (row && !row->GetComponent<TaskRow>()) row->AddComponent<TaskRow>();
    return row;
}

GameObject* Taskmanager::CreateLevelPanel() {
    GameObject* row = MakeRow(levelPanel, "Level");
    if (!row) return nullptr;
    const int level = prefs::kPlayerLevel.Get();
    SetProgressBar(*row, prefs::kPlayerProgress.Get(), TaskController::NeededProgress(level), level,
                   Character::maxLevel);
    return row;
}

// The row is named "Taskgroup" plus the index, which IncrementTaskgroup compares to find out
// whether this group is on screen.
GameObject* Taskmanager::CreateTaskGroupObject(const Taskgroup& taskgroup) {
    GameObject* row = MakeRow(taskgroupItem, fmt::format("Taskgroup{}", taskgroup.index));
    if (!row) return nullptr;
    TaskRow& parts = *RowOf(*row);
    SetTaskIcon(*row, taskgroup.index);
    SetText(parts.nameLabel, taskgroup.Name());
    SetProgressBar(*row, taskgroup.progress, taskgroup.NeededProgress(), taskgroup.level,
                   Character::maxLevel);
    if (parts.skilltreeIcon && InRange(taskgroup.index, static_cast<int>(skilltreeIcons.size())))
        parts.skilltreeIcon->sprite = skilltreeIcons[static_cast<size_t>(taskgroup.index)];
    SetText(parts.skillPoints,
            fmt::format("+{}", charController ? charController->GetPoints(taskgroup.index) : 0));
    if (auto* button = row->GetComponent<engine::ui::Button>()) {
        // Captures the index and finds the group at the press, so the info shows the group's
        // current data and no reference into the list is kept.
        button->AddListener([this, index = taskgroup.index] {
            if (!taskController) return;
            const auto& groups = taskController->taskgroupList;
            const auto group = std::ranges::find(groups, index, &Taskgroup::index);
            if (group != groups.end()) ShowTaskgroupInfo(*group);
        });
    }
    return row;
}

// Builds the same row for a stored task and for a draft. The edit part is filled even while
// hidden, because EditTask later reads the current name and size back from the row, not from the
// controller. With editOn the row opens for editing at once.
GameObject* Taskmanager::CreateTaskObject(const TaskItem& task, bool editOn) {
    GameObject* row = MakeRow(taskItem, std::to_string(task.id));
    if (!row) return nullptr;
    TaskRow& parts = *RowOf(*row);
    SetTaskIcon(*row, task.list);
    SetText(parts.nameLabel, task.DisplayName());
    SetProgressBar(*row, task.progress, task.NeededProgress(), task.level, task.maxLevel);
    SetText(parts.counter, std::to_string(task.points));
    FillEditPart(*row, task.difficulty, task.DisplayName(), &TodoItem::ChangeTaskLabel);
    BindPresses(*row, [this, row] { IncrementTask(*row); });
    if (editOn) OpenEdit(*row, task.difficulty, task.DisplayName());
    return row;
}

// Works like CreateTaskObject, but without an icon or progress, and its counter shows the gold the
// to-do will pay.
GameObject* Taskmanager::CreateTodoObject(const Todo& todo, bool editOn) {
    GameObject* row = MakeRow(todoItem, std::to_string(todo.id));
    if (!row) return nullptr;
    TaskRow& parts = *RowOf(*row);
    SetText(parts.nameLabel, todo.GetName());
    SetText(parts.counter, std::to_string(Todo::GetGoldReward(todo.difficulty)));
    FillEditPart(*row, todo.difficulty, todo.GetName(), &TodoItem::ChangeLabel);
    BindPresses(*row, [this, row] { FinishTodo(*row); });
    if (editOn) OpenEdit(*row, todo.difficulty, todo.GetName());
    return row;
}

void Taskmanager::FillEditPart(GameObject& row, int value, const std::string& name,
                               void (TodoItem::*changeLabel)(const engine::ui::Slider&)) {
    TaskRow& parts = *RowOf(row);
    auto* label = row.GetComponent<TodoItem>();
    if (parts.slider && label) {
        // The label method passed in also tells the two kinds apart: habits use sizes from 0 to
        // kBig, to-dos difficulties from 0 to 4.
        const bool sizes = changeLabel == &TodoItem::ChangeTaskLabel;
        parts.slider->minValue = 0;
        parts.slider->maxValue = sizes ? TaskItem::kBig : 4;
        parts.slider->wholeNumbers = true;
        label->sliderSound = sliderSound;
        Track(parts.slider->onValueChanged.Connect(
            [label, changeLabel, slider = parts.slider](float) { (label->*changeLabel)(*slider); }));
        // Setting the value this way does not fire the handler connected above, so the label is
        // written by the direct call that follows.
        parts.slider->SetValueWithoutNotify(static_cast<float>(value));
        (label->*changeLabel)(*parts.slider);
    }
    if (parts.input) parts.input->SetText(name);
}

// Taps and long presses wait while any row is being edited.
void Taskmanager::BindPresses(GameObject& row, std::function<void()> onTap) {
    // Rows without a Click simply stay without presses.
    Click* click = RowOf(row)->click;
    if (!click) return;
    click->checkBeforeClick = [this] { return CheckForOpenTask(); };
    click->Track(click->onClick.Connect(std::move(onTap)));
    click->Track(click->onLongClick.Connect([this, target = &row] { EditTask(*target); }));
}

// Swaps the display for the edit part and notes the row in openTask, where AddItem picks it up to
// place the buttons. The button row itself is left to the caller, since AddItem has to move the
// plus first.
void Taskmanager::OpenEdit(GameObject& row, int value, const std::string& name) {
    TaskRow& parts = *RowOf(row);
    openTask = &row;
    if (parts.display) parts.display->SetActive(false);
    if (parts.edit) parts.edit->SetActive(true);
    if (parts.slider) parts.slider->SetValueWithoutNotify(static_cast<float>(value));
    if (parts.input) {
        parts.input->SetText(name);
        parts.input->Focus();
    }
}

// Empties the icon place, then puts a copy of the tab marker for the list index there, so a second
// call replaces the icon instead of stacking another. Index 2 takes the template of tab 3. Without
// such a tab the place stays empty.
void Taskmanager::SetTaskIcon(GameObject& itemObj, int index) {
    TaskRow* parts = RowOf(itemObj);
    GameObject* place = parts ? parts->icon : nullptr;
    if (!place) return;
    while (place->childCount() > 0) DetachAndDestroy(*place->GetChild(0));
    const GameObject* marker = TabMarker(index);
    if (!marker) return;
    // Tab markers are built by their template, so the copy is a fresh build of it.
    GameObject* copy = engine::TemplateRegistry::Current().Instantiate(
        task_view_layout::TabMarkerTemplate(index + 1), place, "Icon");
    if (!copy) return;
    // The third child is the marker's name, too small to read at this scale.
    if (copy->childCount() > 2) DetachAndDestroy(*copy->GetChild(2));
    auto& rect = engine::ui::RectTransform::Of(*copy);
    // The template hangs the marker from the top edge; in the row it has to sit in the middle. At
    // 0.36 its 168 by 150 units become about 60 by 54, which fits the icon place of 100.
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::ui::anchor::kCenter;
    rect.anchoredPosition = {};
    copy->transform().SetLocalScale({0.36f, 0.36f, 1.0f});
    copy->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
}

void Taskmanager::SetProgressBar(GameObject& itemObj, int progress, int neededProgress, int level,
                                 int maxLevel) {
    TaskRow* parts = RowOf(itemObj);
    if (!parts) return;
    // The bar shows the level out of the highest level, not the progress within a level; the pips
    // do that. A maxLevel of 0 gives an empty bar instead of a division by zero.
    if (parts->levelBar)
        parts->levelBar->fillAmount =
            maxLevel > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.0f, 1.0f)
                         : 0.0f;
    SetText(parts->levelNumber, std::to_string(level));
    // The completion that would fill the last pip levels up instead.
    for (size_t i = 0; i < parts->pips.size(); ++i) {
        engine::ui::Image* pip = parts->pips[i];
        if (!pip) continue;
        const int at = static_cast<int>(i);
        // With 5 completions needed and 2 done, pips 0 to 3 are shown and pips 0 and 1 are bright.
        // The hidden ones are coloured too, so their colour is right when a later level shows
        // them.
        pip->gameObject().SetActive(at < neededProgress - 1);
        pip->color = at < progress ? brightColor : darkColor;
    }
}

bool Taskmanager::IsHabitRow(const GameObject& row) const {
    // The check of the open list keeps out a to-do whose id happens to equal that of a task.
    const auto id = RowId(row);
    return row.GetComponent<TaskRow>() && id && taskController && taskController->GetTaskById(*id) &&
           prefs::kOpenList.Get() != kTodos;
}

// --- completing ---

void Taskmanager::IncrementTask(GameObject& taskObj) {
    TaskRow* parts = RowOf(taskObj);
    if (!parts || !taskController || (parts->edit && parts->edit->activeSelf())) return;
    const auto id = RowId(taskObj);
    // Gone already, as after a second tap before the rows were made again.
    const TaskItemPtr task = id ? taskController->GetTaskById(*id) : nullptr;
    if (!task) return;
    // Changes the task first; the pips, the level and the points below are then read from the
    // updated task.
    const LevelUps levelUps = taskController->AddTaskProgress(*task);
    DisplayLevelUps(levelUps);
    SetProgressBar(taskObj, task->progress, task->NeededProgress(), task->level, task->maxLevel);
    SetText(parts->counter, std::to_string(task->points));
    IncrementTaskgroup(task->list);
}

// Opens a separate reward panel for each level-up that is present. If a panel cannot open, that
// level-up is passed over without a message; the levels themselves were raised by the controller
// before.
void Taskmanager::DisplayLevelUps(const LevelUps& levelUps) {
    for (const std::optional<LevelUp>& levelUp : levelUps) {
        if (!levelUp) continue;
        if (RewardController* panel = RewardController::OpenRewardPanel(Canvas(), false))
            panel->RewardLevelUp(levelUp->level, levelUp->category);
    }
}

void Taskmanager::IncrementTaskgroup(int list) {
    GameObject* content = contentTasks.get();
    if (!taskController || !content || content->childCount() == 0) return;
    const auto& groups = taskController->taskgroupList;
    if (!InRange(list, static_cast<int>(groups.size()))) return;
    const Taskgroup& group = groups[static_cast<size_t>(list)];
    GameObject* row = content->GetChild(0);
    // In a group's list its row comes first. The name check stops the update when something else
    // stands there, such as the level panel or another group.
    if (row->name() != fmt::format("Taskgroup{}", group.index)) return;
    SetProgressBar(*row, group.progress, group.NeededProgress(), group.level, Character::maxLevel);
    const int points = charController && InRange(group.index, Taskgroup::kCount)
                           ? charController->GetPoints(group.index)
                           : 0;
    SetText(RowOf(*row)->skillPoints, fmt::format("+{}", points));
}

void Taskmanager::FinishTodo(GameObject& todoObj) {
    TaskRow* parts = RowOf(todoObj);
    if (!parts || !todoController) return;
    const auto id = RowId(todoObj);
    const TodoPtr todo = id ? todoController->GetTodoById(*id) : nullptr;
    // Paid already: a second tap reached the row before the list was made again.
    if (!todo) return;
    // Taken now, because DeleteTodo at the end removes the row. The label comes first, so the
    // reward names the to-do as the player sees it.
    const std::string name = parts->nameLabel ? parts->nameLabel->text : todo->GetName();
    const int gold = Todo::GetGoldReward(todo->difficulty);
    if (RewardController* panel = RewardController::OpenRewardPanel(Canvas(), false)) {
        // The reward goes through the panel or straight to the purse, never both, and the to-do is
        // deleted in either case. A second tap then finds no stored to-do, so it cannot pay twice.
        panel->RewardMoney(gold, name, true);
    } else {
        Utility::AddToPurse(gold);
        engine::Log::Warning(
            fmt::format("{}: no reward panel could open; {} gold go straight to the purse", name, gold));
    }
    DeleteTodo(todoObj);
}

// --- adding and editing ---

void Taskmanager::AddItem() {
    const int list = prefs::kOpenList.Get();
    // One row is edited at a time, and the two lists without a plus take no new items. The check
    // stands here as well because hiding the button does not stop a call from elsewhere.
    if (CheckForOpenTask() || list == kOverview || list == kStrongHabits) return;
    PlaySound(addTaskSound);
    if (list == kTodos) {
        AddTodo();
    } else {
        AddTask();
    }
    ScrollToBottom();
    // Set by OpenEdit while the draft's row was made; null if no row could be built, in which case
    // no buttons appear.
    GameObject* row = openTask.get();
    // The new row was added behind the plus. The plus moves to the end first, then the buttons go
    // in right after the row, which gives row, buttons, plus.
    if (GameObject* plus = plusItem.get()) plus->SetAsLastSibling();
    if (row) AddTaskButtonItem(*row);
}

// The draft exists just as a row. It reaches the controller in FinishEditTask when it is
// confirmed, and cancelling removes the row without a trace in the stored list.
void Taskmanager::AddTask() {
    TaskItem task(prefs::kOpenList.Get());
    task.difficulty = TaskItem::kNormal;
    CreateTaskObject(task, true);
    prefs::kReloadMap.Set(1);
}

void Taskmanager::AddTodo() {
    Todo todo;
    // The middle of the slider's range from 0 to 4.
    todo.difficulty = 2;
    CreateTodoObject(todo, true);
}

void Taskmanager::ScrollToBottom() {
    // Gives the list a push instead of a jump, so it glides towards the new row.
    if (engine::ui::ScrollRect* view = scrollView.get()) view->velocity = {0.0f, 1000.0f};
}

// Serves habit rows and to-do rows alike, since it takes name and value from the row itself.
// Pressing is ignored while another row is open.
void Taskmanager::EditTask(GameObject& taskObj) {
    TaskRow* parts = RowOf(taskObj);
    if (!parts || CheckForOpenTask()) return;
    OpenEdit(taskObj, SliderValue(*parts), parts->nameLabel ? parts->nameLabel->text : std::string());
    AddTaskButtonItem(taskObj);
}

// Rounds to the nearest whole step, as the slider holds a float that a plain cast would cut down.
// A row without a slider counts as 0.
int Taskmanager::SliderValue(const TaskRow& row) {
    return row.slider ? static_cast<int>(std::lround(row.slider->value())) : 0;
}

void Taskmanager::AddTaskButtonItem(GameObject& itemObj) {
    GameObject* content = contentTasks.get();
    TaskRow* parts = RowOf(itemObj);
    if (!content || !parts) return;
    GameObject* buttons =
        engine::TemplateRegistry::Current().Instantiate(taskButtonItem, content, kButtonRowName);
    if (!buttons) return;
    const auto& children = content->children();
    const auto at =
        std::ranges::find_if(children, [&](const auto& child) { return child.get() == &itemObj; });
    // The buttons go directly below their row: a row at position 3 puts them at 4. They were added
    // at the end of the list, so they do not shift the position found.
    if (at != children.end()) buttons->SetSiblingIndex(static_cast<size_t>(at - children.begin()) + 1);

    // Name and value are remembered before the player changes anything; cancelling puts these
    // back.
    const std::string oldName = parts->nameLabel ? parts->nameLabel->text : std::string();
    const int oldDifficulty = SliderValue(*parts);
    const engine::WeakRef<GameObject> row = &itemObj;
    const auto finish = [this, row, buttons, oldName, oldDifficulty](bool isReset) {
        // The buttons go first, whether or not the row still exists. The row is held weakly,
        // because the list can be made again while the edit is open.
        DetachAndDestroy(*buttons);
        if (GameObject* edited = row.get()) FinishEditItem(*edited, oldName, oldDifficulty, isReset);
    };
    for (size_t i = 0; i < 2 && i < buttons->childCount(); ++i) {
        // Child 0 is Cancel and resets the edit, child 1 is Confirm and saves it.
        if (auto* button = buttons->GetChild(i)->GetComponent<engine::ui::Button>())
            button->AddListener([finish, isReset = i == 0] { finish(isReset); });
    }
}

// Closes the edit part in both cases, then either restores the old values or hands the new ones to
// the controller of the open list. openTask is released here, so taps and long presses work again
// afterwards.
void Taskmanager::FinishEditItem(GameObject& itemObj, const std::string& oldName, int oldDifficulty,
                                 bool isReset) {
    TaskRow* parts = RowOf(itemObj);
    if (!parts) return;
    PlaySound(finishEditSound);
    if (parts->edit) parts->edit->SetActive(false);
    if (parts->display) parts->display->SetActive(true);
    if (parts->input) parts->input->Unfocus();
    if (openTask.get() == &itemObj) openTask = nullptr;

    const int list = prefs::kOpenList.Get();
    const auto id = RowId(itemObj);
    if (isReset) {
        if (parts->slider) parts->slider->SetValueWithoutNotify(static_cast<float>(oldDifficulty));
        // The slider was set back without notifying, so its label has to be written by hand.
        SetText(parts->editLabel, list == kTodos ? TodoItem::DifficultyLabel(oldDifficulty)
                                                 : TodoItem::SizeLabel(oldDifficulty));
        if (parts->input) parts->input->SetText(oldName);
        const bool stored = id && (list == kTodos ? todoController && todoController->GetTodoById(*id)
                                                  : taskController && taskController->GetTaskById(*id));
        // An id the controller does not know belongs to a draft that was never confirmed, so its
        // row goes. A stored item keeps its row with the old values.
        if (!stored) DetachAndDestroy(itemObj);
        return;
    }
    const std::string name = parts->input ? parts->input->text() : oldName;
    SetText(parts->nameLabel, name);
    if (!id) return;
    if (list == kTodos) {
        FinishEditTodo(*id, name, itemObj);
    } else {
        FinishEditTask(*id, name, list, itemObj);
    }
}

// An unknown id means a draft, which is stored now for the first time. Its row takes the new id as
// its name; otherwise taps would not find the to-do, and another edit would store it a second
// time.
void Taskmanager::FinishEditTodo(int64_t todoId, const std::string& name, GameObject& todoObj) {
    TaskRow* parts = RowOf(todoObj);
    if (!parts || !todoController) return;
    const int difficulty = SliderValue(*parts);
    TodoPtr todo = todoController->GetTodoById(todoId);
    if (todo) {
        todoController->OverwriteTodo(todoId, name, difficulty);
    } else {
        todo = todoController->AddTodo(name, difficulty);
        todoObj.SetName(std::to_string(todo->id));
    }
    SetText(parts->counter, std::to_string(Todo::GetGoldReward(difficulty)));
}

void Taskmanager::FinishEditTask(int64_t taskId, const std::string& name, int openList, GameObject& taskObj) {
    TaskRow* parts = RowOf(taskObj);
    if (!parts || !taskController) return;
    const int size = SliderValue(*parts);
    TaskItemPtr task = taskController->GetTaskById(taskId);
    if (task) {
        taskController->OverwriteTask(taskId, name, size);
    } else {
        task = taskController->AddTask(name, openList);
        // AddTask takes no size, so the size is set on the new task and the list saved once more.
        // Without that save the chosen size would not be kept.
        task->difficulty = size;
        taskController->SaveTasks();
        taskObj.SetName(std::to_string(task->id));
    }
    // Redrawn from the stored task, because a draft's pips were drawn before its size was chosen.
    SetProgressBar(taskObj, task->progress, task->NeededProgress(), task->level, task->maxLevel);
    prefs::kReloadMap.Set(1);
}

// --- deleting ---

void Taskmanager::DeleteTask(GameObject& taskObj) {
    // The id is read before the list is made again, since DisplayList destroys taskObj.
    if (const auto id = RowId(taskObj); id && taskController) taskController->DeleteTask(*id);
    DisplayList(prefs::kOpenList.Get());
    prefs::kReloadMap.Set(1);
}

// Used by the delete button and by FinishTodo. Unlike DeleteTask it does not ask for the map to be
// reloaded.
void Taskmanager::DeleteTodo(GameObject& todoObj) {
    if (const auto id = RowId(todoObj); id && todoController) todoController->DeleteTodo(*id);
    DisplayList(prefs::kOpenList.Get());
}

void Taskmanager::OpenConfirmPanel(std::function<void()> saveCallback, std::function<void()> cancelCallback) {
    GameObject* canvas = Canvas();
    // With no canvas to ask on, neither callback runs: a missing question counts as a no.
    if (!canvas) {
        engine::Log::Warning("No level scene can ask before a row is deleted; nothing is deleted");
        return;
    }
    ConfirmPanelController::Initialize(confirmPanel, *canvas,
                                       Utility::GetTranslation("Bist du dir sicher?", "Are you sure?"), "",
                                       {{.Text = Utility::GetTranslation("Abbrechen", "Cancel"),
                                         .IsHighlighted = false,
                                         .Callback = std::move(cancelCallback)},
                                        {.Text = Utility::GetTranslation("Löschen", "Delete"),
                                         .IsHighlighted = true,
                                         .Callback = std::move(saveCallback)}});
}

// --- the group info ---

void Taskmanager::ShowTaskgroupInfo(const Taskgroup& taskgroup) {
    GameObject* parent = taskGroupInfoPanel.get();
    if (!parent) return;
    PlaySound(showInfoSound);
    // Closes an info that is still open, so there is at most one.
    HideTaskgroupInfo();
    GameObject* info = engine::TemplateRegistry::Current().Instantiate(taskgroupInfo, parent);
    if (!info) return;
    openTaskgroupInfo = info;
    const engine::Vec2 pointer = engine::Input::Current().pointerPosition();
    const bool low = pointer.y < 280.0f;
    auto& rect = engine::ui::RectTransform::Of(*info);
    // Grows away from the pointer, so that it stays on the screen.
    rect.pivot = low ? engine::ui::anchor::kBottomLeft : engine::ui::anchor::kTopLeft;
    // At a pointer height of 200 the panel's lower edge sits at 290 and it grows upwards; at 700
    // its upper edge sits at 610 and it grows downwards. In both cases it starts 60 to the right,
    // clear of the pointer.
    rect.SetWorldPosition(pointer + engine::Vec2{60.0f, low ? 90.0f : -90.0f});
    // Relies on the order in the template: name, description, footer. The size checks let a
    // template with fewer texts still work.
    const std::vector<engine::ui::Text*> texts = info->GetComponentsInChildren<engine::ui::Text>();
    if (texts.size() > 0) texts[0]->text = taskgroup.Name();
    if (texts.size() > 1) {
        texts[1]->text = taskgroup.Description();
        engine::ui::RectTransform::Of(texts[1]->gameObject()).sizeDelta.y = 250.0f;
    }
    if (texts.size() > 2) texts[2]->text.clear();
}

// Does nothing when no info is open, so Update can call it on any press.
void Taskmanager::HideTaskgroupInfo() {
    if (GameObject* info = openTaskgroupInfo.get()) DetachAndDestroy(*info);
    openTaskgroupInfo = nullptr;
}

}  // namespace emberlore
