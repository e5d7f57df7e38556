#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "world/hexagon.h"

namespace emberlore {

// The map of one area as it was built from its template; stored as the area's saved map.
struct Level {
    static constexpr bool kCopyIsDeep = true;

    // An empty map of the current area.
    Level();
    explicit Level(int levelIndex) : LevelIndex(levelIndex) {}

    // The first area's name for a number that is no area.
    static std::string GetLevelName(int levelIndex);
    std::string Name() const { return GetLevelName(LevelIndex); }

    bool IsHell() const { return LevelIndex == static_cast<int>(MapLevel::hell); }
    // Whether cells of the section are lit; only hell darkens the sections away from the hero.
    bool CheckSections(int section) const;
    // Makes NewSections and the hero's own section the visible ones; returns those that came or went.
    std::vector<int> ShowNewSections(int ownSection);

    engine::Vec2 WorldPosition(GridPosition at) const;

    int tileWidth = 0;
    int tileHeight = 0;
    int rows = 0;
    int columns = 0;
    std::string versionNumber;      // of the app that built the map
    std::vector<Hexagon> hexagons;  // the template's cells by index, then the hull
    int minLevel = 0;
    int maxLevel = 0;

    // Not stored.
    int LevelIndex;
    std::vector<int> CurrentSections;  // ascending
    std::vector<int> NewSections;

    void JsonMembers(engine::json::Members& members);
};

// An area's resources and game files.
namespace area_paths {
std::string MapTemplate(int area);
std::string SavedMap(int area);
std::string Progress(int area);
std::string Enemies(int area);
std::string Quests(int area);
std::string QuestSave(int area);
}  // namespace area_paths

}  // namespace emberlore
