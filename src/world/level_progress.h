#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/json/fwd.h"

namespace emberlore {

struct Hexagon;

// What the player has changed about one cell.
struct HexagonSave {
    int index = 0;
    bool taskFinished = false;   // its habit lock is open
    bool enemyFinished = false;  // its enemy is defeated, its blockade removed, or it has neither
    bool accessible = false;     // it is revealed
    bool visited = false;

    void CopyValues(const HexagonSave& otherSave) { *this = otherSave; }
    bool operator==(const HexagonSave&) const = default;

    void JsonMembers(engine::json::Members& members);
};

// The progress file of one area.
struct LevelProgress {
    static constexpr bool kCopyIsDeep = true;

    engine::OrderedMap<std::string, int> defeatedEnemies;  // by enemy id
    std::vector<HexagonSave> hexagonStatuses;              // entry i belongs to the level's cell i

    // Counts one more kill of the enemy.
    void UpdateDictionary(int key) { ++defeatedEnemies[std::to_string(key)]; }
    // Gives every status the values of the first old one with its index.
    void AdjustHexagonSave(std::span<const HexagonSave> oldHexagonStatuses);
    // Makes it one status for each of the cells, in their order, keeping those that exist.
    void AlignWith(std::span<const Hexagon> cells);

    // Leaves out the false flags, which are most: the file is written at every step of the hero.
    void Serialize(engine::json::Writer& writer) const;
    void WriteJson(engine::json::Writer& writer) const { Serialize(writer); }
    void JsonMembers(engine::json::Members& members);
};

}  // namespace emberlore
