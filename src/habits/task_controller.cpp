/*
 * Keeps the habits and task groups in memory, repairs them after loading, and runs the daily cycle
 * over them. Loading the habits, or regaining focus, leads to UpdateTaskScore, which compares
 * today with a stored reference date, weakens the habits and pays their gold. That date lives in
 * the preferences and the habits in a JSON file, so referenceUncommitted_ ties the two together:
 * while it is set, SaveTasks writes no habits until the preferences are durably stored. The map's
 * picks come from a separate weighted list, which must be built before a habit can be drawn.
 */
#include "habits/task_controller.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "habits/habit_hooks.h"
#include "habits/record_ids.h"
#include "hero/char_controller.h"

namespace emberlore {

namespace {

// Written the same way in every culture, so a save moved to another never swaps day and month.
constexpr std::string_view kReferenceFormat = "yyyy-MM-ddTHH:mm:ss";
// The stored and the new reference both carry this offset, so it cancels out when they are
// subtracted.
constexpr auto kReferenceAhead = std::chrono::days(2);
constexpr engine::Ticks kDay = std::chrono::days(1);

bool InTaskMode() {
    return prefs::kTasksOn.Get() != 0;
}

// Calendar days, so that a day shortened or stretched by daylight saving still counts as one.
int64_t DayNumber(engine::DateTime date) {
    return date.Date().ticks() / kDay.count();
}

// How many times each size stands in the map's pick list.
int Weight(int difficulty) {
    // With one small and one big habit the list has four entries, three of them the small one. An
    // unknown size gets no entry and is never picked.
    switch (difficulty) {
        case TaskItem::kSmall: return 3;
        case TaskItem::kNormal: return 2;
        case TaskItem::kBig: return 1;
        default: return 0;
    }
}

// A missing or unreadable resource gives an empty list, and RepairTaskGroups then falls back to
// default groups.
std::vector<Taskgroup> ShippedTaskgroups() {
    try {
        const auto text = engine::Resources::ReadText(TaskController::kTaskgroupsPath);
        if (text) return Controller::DeserializeJson<std::vector<Taskgroup>>(*text);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("The shipped task groups cannot be read: {}", error.what()));
    }
    return {};
}

}  // namespace

int TaskController::NeededProgress(int level) {
    // Level 0 needs 4 and level 6 or higher needs 10. Adding as double keeps a huge level from
    // overflowing.
    return std::min(engine::SaturateToInt(static_cast<double>(level) + 4), 10);
}

void TaskController::Awake() {
    if (!charController.get()) charController = gameObject().GetComponent<CharController>();
    LoadTasks();
    LoadTaskGroups();
}

void TaskController::OnApplicationFocus(bool focused) {
    // Catches a day that began while the game stayed open in the background, when Awake does not
    // run again.
    if (focused) UpdateTaskScore();
}

// --- the lists ---

void TaskController::LoadTasks() {
    taskList = LoadJson(kTasksPath, std::move(taskList));
    // The repair must come first, since UpdateTaskScore dereferences every entry and would fail on
    // an empty one.
    RepairTasks();
    UpdateTaskScore();
}

void TaskController::RepairTasks() {
    if (RepairIds(taskList, "habit")) SaveTasks();
}

void TaskController::LoadTaskGroups() {
    taskgroupList = LoadJson(kTaskgroupsPath, std::move(taskgroupList));
    RepairTaskGroups();
}

// The task view shows the groups by position and a completion finds its group by index, so position i must
// hold index i.
void TaskController::RepairTaskGroups() {
    // The steps build on each other: drop foreign indices, sort, drop repeats, fill gaps. With
    // five groups, the indices 3, 0, 3, 7 become 0, 3 and then 0, 1, 2, 3, 4.
    const auto removed = std::erase_if(taskgroupList, [](const Taskgroup& group) {
        if (group.index >= 0 && group.index < Taskgroup::kCount) return false;
        engine::Log::Warning(fmt::format("Dropped the task group \"{}\": its index {} is no skill tree",
                                         group.name, group.index));
        return true;
    });
    bool changed = removed > 0;
    if (!std::ranges::is_sorted(taskgroupList, {}, &Taskgroup::index)) {
        // A stable sort keeps groups of equal index in their loaded order, so the first one loaded
        // survives. Sorting is also needed because unique compares only neighbours.
        std::ranges::stable_sort(taskgroupList, {}, &Taskgroup::index);
        changed = true;
    }
    const auto repeated = std::ranges::unique(taskgroupList, {}, &Taskgroup::index);
    for (const Taskgroup& group : repeated) {
        engine::Log::Warning(fmt::format("Dropped the task group \"{}\": a group before it has the index {}",
                                         group.name, group.index));
        changed = true;
    }
    taskgroupList.erase(repeated.begin(), repeated.end());

    if (static_cast<int>(taskgroupList.size()) < Taskgroup::kCount) {
        const std::vector<Taskgroup> shipped = ShippedTaskgroups();
        for (int index = 0; index < Taskgroup::kCount; ++index) {
            // Positions before index are already right, so this entry either matches or marks a
            // gap. The iterator is taken anew on each round because an insert invalidates it.
            const auto at = taskgroupList.begin() + index;
            if (at != taskgroupList.end() && at->index == index) continue;
            const auto found = std::ranges::find(shipped, index, &Taskgroup::index);
            Taskgroup group = found != shipped.end() ? *found : Taskgroup{};
            // A default group has index 0, so the index is set in either case.
            group.index = index;
            engine::Log::Warning(fmt::format("The task group {} was missing; it starts anew", index));
            taskgroupList.insert(at, std::move(group));
        }
        changed = true;
    }
    if (changed) SaveTaskGroups();
}

void TaskController::SaveTasks() {
    // If the commit fails, the habits stay only in memory, and a later save or daily update tries
    // again.
    if (referenceUncommitted_ && !CommitReference()) return;
    SaveJson(kTasksPath, taskList);
}

void TaskController::SaveTaskGroups() {
    SaveJson(kTaskgroupsPath, taskgroupList);
}

TaskItemPtr TaskController::GetTaskById(int64_t taskId) const {
    return FindById(taskList, taskId);
}

TaskItemPtr TaskController::AddTask(std::string_view name, int listIndex) {
    auto task = std::make_shared<TaskItem>(listIndex);
    task->SetName(name);
    AppendWithUnusedId(taskList, task);
    SaveTasks();
    return task;
}

TaskItemPtr TaskController::OverwriteTask(int64_t id, std::string_view newName, int newDifficulty) {
    TaskItemPtr task = GetTaskById(id);
    if (!task) return nullptr;
    task->SetName(newName);
    task->difficulty = newDifficulty;
    SaveTasks();
    return task;
}

void TaskController::DeleteTask(int64_t taskId) {
    EraseById(taskList, taskId);
    SaveTasks();
}

LevelUps TaskController::AddTaskProgress(TaskItem& task) {
    LevelUps levelUps;
    const auto group = std::ranges::find(taskgroupList, task.list, &Taskgroup::index);
    // A habit whose list matches no group gains nothing at all, not even its own progress.
    if (group != taskgroupList.end()) task.AddProgress(*group, charController.get(), levelUps);
    SaveTasks();
    SaveTaskGroups();
    return levelUps;
}

// --- the daily cycle ---

void TaskController::UpdateTaskScore() {
    // Retries a commit that failed earlier and then writes the habits held back by it. This runs
    // before the task mode check, so leaving that mode does not strand them.
    if (referenceUncommitted_ && CommitReference()) SaveTasks();
    if (!InTaskMode()) return;

    const engine::DateTime reference = engine::Clock::Current().Today() + kReferenceAhead;
    const std::string written = reference.Format(kReferenceFormat);
    const std::string storedText = prefs::kLastTaskUpdate.Get();
    const auto stored = engine::DateTime::Parse(storedText, engine::Device::Current().culture);
    if (!stored) {
        if (!storedText.empty())
            engine::Log::Warning(
                fmt::format("The day of the last habit update, \"{}\", cannot be read; it "
                            "starts again from today",
                            storedText));
        // Without a readable earlier date there is no span to count, so this run only sets the
        // start and neither weakens nor pays.
        prefs::kLastTaskUpdate.Set(written);
        return;
    }
    // Last run on the 10th and today the 13th gives 15 - 12 = 3 days. After the clock is put back,
    // nothing happens until it passes the stored day again.
    const int64_t days = DayNumber(reference) - DayNumber(*stored);
    // The same day, or a clock put back: the days already paid for are not paid again.
    if (days <= 0) return;

    prefs::kLastTaskUpdate.Set(written);
    const int multiplier = static_cast<int>(std::min<int64_t>(days, std::numeric_limits<int>::max()));
    // The gold is read after the weakening and counted once, however many days have passed: three
    // days away weaken three times but pay for one day.
    int gold = 0;
    for (const TaskItemPtr& task : taskList) {
        task->DecreaseScore(multiplier);
        // The sum is made as double and clamped, so many strong habits cannot overflow it.
        gold = engine::SaturateToInt(static_cast<double>(gold) + task->Gold());
    }
    if (gold != 0) PayDailyGold(gold);
    // The new reference and the gold reach the disk together before the weakened habits do: a crash in
    // between may lose a day's weakening, but never runs it twice.
    referenceUncommitted_ = true;
    // The flag set just above makes this call commit the reference first and skip the habits if
    // that fails.
    SaveTasks();
}

bool TaskController::CommitReference() {
    try {
        engine::Prefs::SaveDurably();
    } catch (const engine::IoError& error) {
        engine::Log::Warning(fmt::format(
            "The day of the habit update could not be stored; the habits are saved once it is: {}",
            error.what()));
        // The flag stays set here, which is what holds back the habits and brings the next
        // attempt.
        return false;
    }
    referenceUncommitted_ = false;
    return true;
}

void TaskController::PayDailyGold(int gold) const {
    const std::string text = Utility::GetTranslation("Belohnung für Gewohnheiten", "Reward for Habits!");
    const ReferenceScene* scene = ReferenceScene::Instance();
    engine::GameObject* canvas = scene ? scene->menuCanvas.get() : nullptr;
    if (!canvas) {
        engine::Log::Warning(
            fmt::format("No level scene shows the habits' reward; {} gold go straight to the purse", gold));
        Utility::AddToPurse(gold);
        return;
    }
    HabitServices().rewardMoney(*canvas, gold, text);
}

// --- the map's picks ---

void TaskController::SetUpDifficultyList() {
    // The list is a snapshot: habits added, deleted or given another size count only after this
    // runs again.
    _difficultyList.clear();
    for (const TaskItemPtr& task : taskList)
        _difficultyList.insert(_difficultyList.end(), Weight(task->difficulty), task);
}

TaskItemPtr TaskController::GetRandomTask(engine::Random& pseudoRandom) const {
    if (_difficultyList.empty()) {
        auto placeholder = std::make_shared<TaskItem>();
        placeholder->SetName(Utility::GetTranslation("Erstelle Aufgaben!", "Create Tasks!"));
        return placeholder;
    }
    return _difficultyList[static_cast<size_t>(
        pseudoRandom.Next(0, static_cast<int>(_difficultyList.size())))];
}

}  // namespace emberlore
