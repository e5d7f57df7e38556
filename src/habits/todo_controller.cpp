#include "habits/todo_controller.h"

#include <algorithm>
#include <utility>

#include "habits/record_ids.h"

namespace emberlore {

void TodoController::LoadTodos() {
    todoList = LoadJson(kTodosPath, std::move(todoList));
    if (RepairIds(todoList, "to-do")) SaveTodos();
}

void TodoController::SaveTodos() {
    SaveJson(kTodosPath, todoList);
}

TodoPtr TodoController::AddTodo(std::string_view name, int difficulty) {
    auto todo = std::make_shared<Todo>();
    todo->SetName(name);
    todo->difficulty = difficulty;
    GiveUnusedId(*todo, todoList);
    todoList.push_back(todo);
    SaveTodos();
    return todo;
}

TodoPtr TodoController::OverwriteTodo(int64_t id, std::string_view newName, int difficulty) {
    TodoPtr todo = GetTodoById(id);
    if (!todo) return nullptr;
    todo->SetName(newName);
    todo->difficulty = difficulty;
    SaveTodos();
    return todo;
}

void TodoController::DeleteTodo(int64_t todoId) {
    if (TodoPtr todo = GetTodoById(todoId)) std::erase(todoList, todo);
    SaveTodos();
}

TodoPtr TodoController::GetTodoById(int64_t todoId) const {
    const auto found = std::ranges::find_if(todoList, [todoId](const auto& todo) { return todo->id == todoId; });
    return found == todoList.end() ? nullptr : *found;
}

}  // namespace emberlore
