/*
 * Stores the state of each cell and the kill counts, and carries cell states over to a new list of
 * cells. AlignWith rebuilds the list and relies on AdjustHexagonSave to bring the old values back.
 */
#include "world/level_progress.h"

#include <unordered_map>

#include "engine/json/json.h"
#include "world/hexagon.h"

namespace emberlore {

namespace {

// Reading and writing both go through this table, so a flag missing here is not stored. The names
// are keys in saved files.
constexpr std::pair<std::string_view, bool HexagonSave::*> kFlags[] = {
    {"taskFinished", &HexagonSave::taskFinished},
    {"enemyFinished", &HexagonSave::enemyFinished},
    {"accessible", &HexagonSave::accessible},
    {"visited", &HexagonSave::visited},
};

}  // namespace

void HexagonSave::JsonMembers(engine::json::Members& members) {
    members("index", index);
    for (const auto& [name, flag] : kFlags) members(name, this->*flag);
}

// Matches by index, so order and length may differ. Of old duplicates the first counts; a status
// without an old one stays as it is.
void LevelProgress::AdjustHexagonSave(std::span<const HexagonSave> oldHexagonStatuses) {
    std::unordered_map<int, const HexagonSave*> oldByIndex(oldHexagonStatuses.size());
    for (const HexagonSave& old : oldHexagonStatuses) oldByIndex.emplace(old.index, &old);
    for (HexagonSave& status : hexagonStatuses) {
        if (const auto old = oldByIndex.find(status.index); old != oldByIndex.end())
            status.CopyValues(*old->second);
    }
}

void LevelProgress::AlignWith(std::span<const Hexagon> cells) {
    // Taken out first, as the list is refilled in the order of the cells.
    const std::vector<HexagonSave> old = std::exchange(hexagonStatuses, {});
    hexagonStatuses.reserve(cells.size());
    for (const Hexagon& cell : cells) hexagonStatuses.push_back({.index = cell.index});
    AdjustHexagonSave(old);
}

void LevelProgress::Serialize(engine::json::Writer& writer) const {
    using engine::json::WriteMember;
    writer.BeginObject();
    WriteMember(writer, "defeatedEnemies", defeatedEnemies);
    writer.Key("hexagonStatuses");
    writer.BeginArray();
    for (const HexagonSave& status : hexagonStatuses) {
        writer.BeginObject();
        WriteMember(writer, "index", status.index);
        for (const auto& [name, flag] : kFlags) {
            // Flags that are false are left out.
            if (status.*flag) WriteMember(writer, name, true);
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

void LevelProgress::JsonMembers(engine::json::Members& members) {
    members("defeatedEnemies", defeatedEnemies);
    members("hexagonStatuses", hexagonStatuses);
}

}  // namespace emberlore
