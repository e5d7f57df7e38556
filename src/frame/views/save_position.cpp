/*
 * Carries the hero's place between separate preferences and one JSON string. GetPosition and
 * SetPosition handle the live values, Save and Load the stored record, and JsonMembers describes
 * that record for writing and reading alike.
 */
#include "frame/views/save_position.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "frame/preference_keys.h"
#include "shared/map_level.h"

namespace emberlore {

SavePosition SavePosition::GetPosition() {
    return {.x = prefs::kPlayerX.Get(),
            .y = prefs::kPlayerY.Get(),
            .level = prefs::kActualLevel.Get(),
            .savePoint = prefs::kSavepoint.Get(),
            .checkPoint = prefs::kCheckpoint.Get()};
}

void SavePosition::SetPosition(const SavePosition& position) {
    prefs::kPlayerX.Set(position.x);
    prefs::kPlayerY.Set(position.y);
    prefs::kActualLevel.Set(position.level);
    prefs::kSavepoint.Set(position.savePoint);
    prefs::kCheckpoint.Set(position.checkPoint);
}

// There is one slot, so a second Save replaces the first.
void SavePosition::Save(const SavePosition& position) {
    prefs::kSavedPosition.Set(engine::json::Write(position));
}

std::optional<SavePosition> SavePosition::Load() {
    const std::string text = prefs::kSavedPosition.Get();
    if (text.empty()) return std::nullopt;
    try {
        return engine::json::Read<std::optional<SavePosition>>(text);
    } catch (const engine::json::JsonError& error) {
        // An unreadable record is logged and then treated as absent, so callers have a single case
        // to handle.
        engine::Log::Warning(std::string("The saved position is unreadable: ") + error.what());
        return std::nullopt;
    }
}

void SavePosition::JsonMembers(engine::json::Members& members) {
    members("x", x);
    members("y", y);
    members("level", level);
    members("savePoint", savePoint);
    members("checkPoint", checkPoint);
    // Applies to reading alone: a stored level that is no area rejects the whole record.
    if (members.reading() && !IsArea(level)) members.Fail("no such area");
}

}  // namespace emberlore
