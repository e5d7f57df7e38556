#pragma once

#include <optional>

#include "engine/json/fwd.h"

namespace emberlore {

// Where the hero stands. One such record is stored: his place outside the add-on area while he is in it, and
// his place in it while he is outside.
struct SavePosition {
    // The hero's position as the preferences have it.
    static SavePosition GetPosition();
    static void SetPosition(const SavePosition& position);

    static void Save(const SavePosition& position);
    // None when nothing usable is stored.
    static std::optional<SavePosition> Load();

    void JsonMembers(engine::json::Members& members);
    bool operator==(const SavePosition&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    int level = 0;
    int savePoint = 0;
    int checkPoint = 0;
};

}  // namespace emberlore
