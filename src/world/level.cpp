/*
 * Describes one area's map: its names, its place in the world, its saved fields and its resource
 * paths. In hell it also tracks which sections are shown: ShowNewSections takes up the sections
 * gathered in NewSections and keeps CurrentSections sorted, and CheckSections then searches that
 * list. Elsewhere every section counts as shown.
 */
#include "world/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/json/json.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"

namespace emberlore {

Level::Level() : Level(prefs::kActualLevel.Get()) {}

std::string Level::GetLevelName(int levelIndex) {
    namespace names = GameTexts::Level;
    // The order is that of the area indices, so index 3 is the capital city. An index that is no
    // area falls back to entry 0.
    static constexpr std::array<GameText, kAreaCount> kNames = {
        names::ElderSValley, names::RollingMeadows, names::WesternWood,   names::CapitalCity,
        names::LongCoast,    names::VolcanoIsland,  names::RottingSwamps, names::IcyNorth,
        names::OrcDesert,    names::GrinderHell};
    return kNames[IsArea(levelIndex) ? static_cast<size_t>(levelIndex) : 0].Value();
}

// The binary search needs CurrentSections in ascending order, so other code must not append to it
// unsorted.
bool Level::CheckSections(int section) const {
    return !IsHell() || std::ranges::binary_search(CurrentSections, section);
}

// Returns the sections that appear or vanish. With {1, 2} shown, {3} new and 2 as the own section,
// the next list is {2, 3} and the result {1, 3}.
std::vector<int> Level::ShowNewSections(int ownSection) {
    // Takes the gathered sections and empties the member, even outside hell, so they are not
    // counted again next time.
    std::vector<int> sections = std::exchange(NewSections, {});
    if (!IsHell()) return {};
    sections.push_back(ownSection);
    std::ranges::sort(sections);
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());

    std::vector<int> changed;
    std::ranges::set_symmetric_difference(CurrentSections, sections, std::back_inserter(changed));
    CurrentSections = std::move(sections);
    return changed;
}

// Odd rows are shifted by half a tile, and rows lie half a tile height apart, with row 0 at the
// top. With tiles of 320 by 240 and 10 rows, row 1, column 2 gives x = (640 + 160) / 100 = 8 and y
// = 240 * 8 / 200 = 9.6.
engine::Vec2 Level::WorldPosition(GridPosition at) const {
    const auto width = static_cast<float>(tileWidth);
    const float shift = (at.row & 1) != 0 ? width / 2 : 0.0f;
    const float rowsBelow = static_cast<float>(rows) - 1 - static_cast<float>(at.row);
    return {(static_cast<float>(at.column) * width + shift) / 100,
            static_cast<float>(tileHeight) * rowsBelow / 200};
}

// The strings are the keys in the map's JSON, so renaming one cuts off existing maps. The section
// lists are not among them.
void Level::JsonMembers(engine::json::Members& members) {
    members("tileWidth", tileWidth);
    members("tileHeight", tileHeight);
    members("rows", rows);
    members("columns", columns);
    members("versionNumber", versionNumber);
    members("hexagons", hexagons);
    members("minLevel", minLevel);
    members("maxLevel", maxLevel);
}

namespace area_paths {

// The area is padded to two digits: 3 gives "JSON/Tilemaps/map_03". SavedMap and Progress build on
// this name, so a change here moves them too.
std::string MapTemplate(int area) {
    return fmt::format("JSON/Tilemaps/map_{:02}", area);
}

std::string SavedMap(int area) {
    return MapTemplate(area) + "_save";
}

std::string Progress(int area) {
    return MapTemplate(area) + "_progress";
}

std::string Enemies(int area) {
    return fmt::format("JSON/Enemies/enemies_{:02}", area);
}

std::string Quests(int area) {
    return fmt::format("JSON/Quests/quests_{:02}", area);
}

std::string QuestSave(int area) {
    return Quests(area) + "_save";
}

}  // namespace area_paths

}  // namespace emberlore
