#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "frame/files/controller.h"
#include "habits/task_item.h"

namespace engine {
class Random;
}

namespace emberlore {

using TaskItemPtr = std::shared_ptr<TaskItem>;

// On the game controller: the habits and their task groups, the daily cycle that weakens habits and pays
// for strong ones, and the habits the map hangs on its field cells. Main thread only.
class TaskController final : public Controller {
public:
    static constexpr char kTasksPath[] = "JSON/Tasks/tasks";
    static constexpr char kTaskgroupsPath[] = "JSON/Tasks/taskgroups";

    // The "playerProgress" one player level needs in task mode.
    static int NeededProgress(int level);

    // Each with the repairs that keep rows found by id and groups found by position.
    void LoadTasks();
    void LoadTaskGroups();
    // Holds the habits back while the daily cycle's reference is not safely stored: they would otherwise
    // carry a day's weakening that a restart runs again.
    void SaveTasks();
    void SaveTaskGroups();

    TaskItemPtr GetTaskById(int64_t taskId) const;
    TaskItemPtr AddTask(std::string_view name, int listIndex);
    TaskItemPtr OverwriteTask(int64_t id, std::string_view newName, int newDifficulty);
    void DeleteTask(int64_t taskId);
    // Completes a habit once; saves the habits and the groups.
    LevelUps AddTaskProgress(TaskItem& task);

    // Once for each local calendar day: weakens every habit and pays the gold of the strong ones.
    void UpdateTaskScore();

    void SetUpDifficultyList();
    // With no habits, a new placeholder on each call, which opens nothing and is never saved.
    TaskItemPtr GetRandomTask(engine::Random& pseudoRandom) const;

    std::vector<TaskItemPtr> taskList;
    std::vector<TaskItemPtr> _difficultyList;
    std::vector<Taskgroup> taskgroupList;
    engine::WeakRef<CharController> charController;

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    void RepairTasks();
    void RepairTaskGroups();
    void PayDailyGold(int gold) const;
    // False while the store refuses the commit.
    bool CommitReference();

    bool referenceUncommitted_ = false;
};

}  // namespace emberlore
