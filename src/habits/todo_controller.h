#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/files/controller.h"
#include "habits/todo.h"

namespace emberlore {

using TodoPtr = std::shared_ptr<Todo>;

// On the game controller: the to-dos. Every change is saved at once. Main thread only.
class TodoController final : public Controller {
public:
    static constexpr char kTodosPath[] = "JSON/Tasks/todos";

    // Gives a repeated id a fresh one, since the task view finds its rows by id.
    void LoadTodos();
    void SaveTodos();

    TodoPtr AddTodo(std::string_view name, int difficulty);
    TodoPtr OverwriteTodo(int64_t id, std::string_view newName, int difficulty);
    void DeleteTodo(int64_t todoId);
    TodoPtr GetTodoById(int64_t todoId) const;

    std::vector<TodoPtr> todoList;

private:
    void Awake() override { LoadTodos(); }
};

}  // namespace emberlore
