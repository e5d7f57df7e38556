#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "habits/task_controller.h"
#include "habits/todo_controller.h"
#include "hero/char_controller.h"
#include "support/game_test.h"

namespace emberlore {

// A game controller with the hero's progression, the habits and the to-dos on it, and no level scene.
class HabitTest : public testing_support::GameTest {
protected:
    HabitTest() { prefs::kPlayerLevel.Set(1); }

    // The controllers wake here, loading what the data folder holds.
    void Wake() {
        auto* controller = engine::GameObject::Create("GameController");
        hero_ = controller->AddComponent<CharController>();
        tasks_ = controller->AddComponent<TaskController>();
        todos_ = controller->AddComponent<TodoController>();
        Step();
    }
    void Restart() {
        EngineTest::Restart();
        Wake();
    }

    TaskController& tasks() { return *tasks_; }
    TodoController& todos() { return *todos_; }
    CharController& hero() { return *hero_; }

    static std::shared_ptr<TaskItem> Habit(int difficulty, double score = 0.0, int list = 0, int level = 0) {
        auto task = std::make_shared<TaskItem>(list);
        task->difficulty = difficulty;
        task->score = score;
        task->level = level;
        return task;
    }
    // What the save thread wrote, as the next load would read it.
    static std::vector<TaskItemPtr> SavedTasks() {
        Controller::FlushSaves();
        return Controller::LoadJson(TaskController::kTasksPath, std::vector<TaskItemPtr>{});
    }

private:
    CharController* hero_ = nullptr;
    TaskController* tasks_ = nullptr;
    TodoController* todos_ = nullptr;
};

}  // namespace emberlore
