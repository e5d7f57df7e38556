/*
 * Holds the to-dos in memory and writes the whole list back after each add, overwrite or delete.
 */
#include "habits/todo_controller.h"

#include <algorithm>
#include <utility>

#include "habits/record_ids.h"

namespace emberlore {

void TodoController::LoadTodos() {
    todoList = LoadJson(kTodosPath, std::move(todoList));
    // Written back only if RepairIds returns true, so the ids in use now are also the ones read at
    // the next load.
    if (RepairIds(todoList, "to-do")) SaveTodos();
}

void TodoController::SaveTodos() {
    SaveJson(kTodosPath, todoList);
}

TodoPtr TodoController::AddTodo(std::string_view name, int difficulty) {
    auto todo = std::make_shared<Todo>();
    todo->SetName(name);
    todo->difficulty = difficulty;
    AppendWithUnusedId(todoList, todo);
    SaveTodos();
    return todo;
}

TodoPtr TodoController::OverwriteTodo(int64_t id, std::string_view newName, int difficulty) {
    TodoPtr todo = GetTodoById(id);
    // An unknown id changes nothing, writes nothing and gives the caller null.
    if (!todo) return nullptr;
    todo->SetName(newName);
    todo->difficulty = difficulty;
    SaveTodos();
    return todo;
}

void TodoController::DeleteTodo(int64_t todoId) {
    EraseById(todoList, todoId);
    SaveTodos();
}

TodoPtr TodoController::GetTodoById(int64_t todoId) const {
    return FindById(todoList, todoId);
}

}  // namespace emberlore
