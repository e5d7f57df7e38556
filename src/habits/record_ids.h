#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "frame/id_object.h"

namespace emberlore {

// Ids come from the local clock, which may be set back, while the task view finds its rows by id: a record
// must never take an id that its list already holds.
template <class T>
void GiveUnusedId(T& record, const std::vector<std::shared_ptr<T>>& list) {
    const auto used = [&list](int64_t id) {
        return std::ranges::any_of(list, [id](const auto& other) { return other && other->id == id; });
    };
    while (used(record.id)) record.id = IdObject::GenerateId();
}

template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& list, int64_t id) {
    const auto found = std::ranges::find_if(list, [id](const auto& record) { return record->id == id; });
    return found == list.end() ? nullptr : *found;
}

// Appends a new record under an id the list does not hold yet.
template <class T>
void AppendWithUnusedId(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
    GiveUnusedId(*record, list);
    list.push_back(record);
}

template <class T>
void EraseById(std::vector<std::shared_ptr<T>>& list, int64_t id) {
    if (const auto record = FindById(list, id)) std::erase(list, record);
}

// Drops empty entries and gives each repeated id after its first a fresh one, logging each. True when the
// list changed.
template <class T>
bool RepairIds(std::vector<std::shared_ptr<T>>& list, std::string_view what) {
    const auto before = list.size();
    std::erase(list, nullptr);
    bool changed = list.size() != before;
    if (changed) engine::Log::Warning(fmt::format("Dropped {} empty {} entries", before - list.size(), what));
    std::unordered_set<int64_t> taken;
    for (const auto& record : list) taken.insert(record->id);
    std::unordered_set<int64_t> seen;
    for (auto& record : list) {
        if (seen.insert(record->id).second) continue;
        const int64_t repeated = record->id;
        while (taken.contains(record->id)) record->id = IdObject::GenerateId();
        taken.insert(record->id);
        seen.insert(record->id);
        engine::Log::Warning(
            fmt::format("The {} id {} was held twice; one now has the id {}", what, repeated, record->id));
        changed = true;
    }
    return changed;
}

}  // namespace emberlore
