/*
 * Turns rows of characters into a level, writes it as the game's own files, and gives tests a way
 * to look at and move about on the running map. MapPlan goes from characters to a map template and
 * through BuildLevel to the level; MakePlan adds enemies, progress and the hero's place. WritePlan
 * is a step of its own, so a test can change the level or the progress before it and then call
 * Boot. From there cells are found by character or position, and ways are read back as strings.
 */
#include "world/map_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/json/json.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "shared/enemy.h"
#include "support/touch.h"
#include "world/level_builder.h"
#include "world/level_generator.h"
#include "world/map_template.h"
#include "world/player_controller.h"

namespace testing_support {

using emberlore::HexagonGame;
using emberlore::MapLevel;
using emberlore::TileKind;

namespace {

constexpr int kRatId = 1;
constexpr int kGoblinId = 5;
// The order matters: BuildLevel numbers enemies by their place in this list, and MakePlan
// translates that back through it.
constexpr std::array kEnemyIds = {kRatId, kGoblinId};

// Odd rows are drawn with a blank in front to show their shift by half a cell. Just that one is
// dropped, so " .B" becomes ".B"; a row written without it stays whole.
std::string Strip(const std::string& row, int rowIndex) {
    return rowIndex % 2 == 1 && !row.empty() && row.front() == ' ' ? row.substr(1) : row;
}

int Tile(char c) {
    using emberlore::TileNumber;
    switch (c) {
        case '_': return 0;
        case '#': return TileNumber(MapLevel::vale, TileKind::obstacle);
        case 'C': return TileNumber(MapLevel::vale, TileKind::city);
        // Apart from the digits 1 to 9, what is left stands on plain ground: the hero, the
        // enemies, a blockade and letters that are mere names.
        default:
            if (c >= '1' && c <= '9') return TileNumber(MapLevel::vale, TileKind::signpost);
            return TileNumber(MapLevel::vale, TileKind::ground);
    }
}

int Code(char c) {
    switch (c) {
        case 'r': return kRatId;
        case 'g': return kGoblinId;
        case 'B': return emberlore::MapJson::kBlockadeCode;
        case 'C': return emberlore::MapJson::kCityCode;
        default: return 0;
    }
}

}  // namespace

MapPlan::MapPlan(const std::vector<std::string>& plan, int area) {
    for (size_t r = 0; r < plan.size(); ++r) {
        rows.push_back(Strip(plan[r], static_cast<int>(r)));
        width = std::max(width, static_cast<int>(rows.back().size()));
    }
    // Padding waits until the widest row is known. Short rows end in gaps, which keeps the index
    // at row * width + column.
    for (std::string& row : rows) row.resize(static_cast<size_t>(width), '_');

    emberlore::MapJson map{.width = width,
                           .height = static_cast<int>(rows.size()),
                           .tileWidth = emberlore::kTileWidth,
                           .tileHeight = emberlore::kTileHeight,
                           .properties = {.level = 1, .maxLevel = 1},
                           .layers = {{}, {}, {}}};
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char cell = rows[r][c];
            const int index = IndexAt(static_cast<int>(r), static_cast<int>(c));
            map.layers[0].data.push_back(Tile(cell));
            map.layers[1].data.push_back(Code(cell));
            if (cell >= '1' && cell <= '9')
                map.layers[2].objects.push_back({fmt::format("map_0{}.json", cell), index});
            // Codes such as B and C are names as well. A letter used twice names its last cell.
            if ((cell >= 'A' && cell <= 'Z') || cell == '@') names[cell] = index;
        }
    }
    std::vector<emberlore::Enemy> enemies(kEnemyIds.size());
    for (size_t i = 0; i < kEnemyIds.size(); ++i) enemies[i].id = kEnemyIds[i];
    level = emberlore::BuildLevel(area, map, enemies, emberlore::TileTypeAssignments());
}

int MapPlan::IndexOf(char name) const {
    const auto found = names.find(name);
    if (found == names.end()) throw std::invalid_argument(std::string("the plan has no cell ") + name);
    return found->second;
}

std::string MapPlan::Name(int index) const {
    if (index < 0) return "~";  // the hull
    // With a width of 4, index 6 is row 1, column 2. The index must belong to the plan, for
    // nothing is checked here.
    return std::string(1, rows[static_cast<size_t>(index / width)][static_cast<size_t>(index % width)]);
}

std::string MapPlan::Names(const std::vector<int>& indices) const {
    std::string text;
    for (const int index : indices) text += Name(index);
    return text;
}

void MapTest::MakePlan(const std::vector<std::string>& rows, bool revealed, int area) {
    area_ = area;
    // The vale's enemies, wherever the map is.
    const auto enemies =
        emberlore::Controller::LoadJson(emberlore::area_paths::Enemies(0), std::vector<emberlore::Enemy>());
    emberlore::prefs::kActualLevel.Set(area);
    plan_ = MapPlan(rows, area);
    // BuildLevel counted in kEnemyIds, but the running game reads the vale's list, so each index
    // is looked up again by id. Negative ones mean no enemy or a blockade and stay. An id missing
    // from the list would give an index past its end.
    for (emberlore::Hexagon& cell : level_.hexagons) {
        if (cell.enemyIndex < 0) continue;
        const int id = kEnemyIds.at(static_cast<size_t>(cell.enemyIndex));
        cell.enemyIndex =
            static_cast<int>(std::ranges::find(enemies, id, &emberlore::Enemy::id) - enemies.begin());
    }
    WriteDataFile("JSON/Enemies/enemies_" + fmt::format("{:02}", area) + ".json",
                  engine::json::Write(enemies));
    progress_ = {};
    for (const emberlore::Hexagon& cell : level_.hexagons) {
        progress_.hexagonStatuses.push_back({.index = cell.index, .accessible = revealed});
    }

    if (plan_.names.contains('@')) {
        // The search cannot miss, because @ is ground and so has a cell.
        const auto cell = std::ranges::find(level_.hexagons, IndexOf('@'), &emberlore::Hexagon::index);
        const engine::Vec2 at = level_.WorldPosition(cell->Position());
        emberlore::prefs::kPositionFree.Set(1);
        emberlore::prefs::kPlayerX.Set(at.x);
        emberlore::prefs::kPlayerY.Set(at.y);
    }
}

void MapTest::WritePlan() {
    WriteDataFile(emberlore::area_paths::SavedMap(area_) + ".json", engine::json::Write(level_));
    WriteDataFile(emberlore::area_paths::Progress(area_) + ".json", engine::json::Write(progress_));
}

void MapTest::BootOn(const std::vector<std::string>& rows, bool revealed) {
    MakePlan(rows, revealed);
    WritePlan();
    Boot();
}

HexagonGame& MapTest::Cell(char name) {
    return CellAt(IndexOf(name) / width_, IndexOf(name) % width_);
}

HexagonGame& MapTest::CellAt(int row, int column) {
    auto* generator = emberlore::LevelGenerator::Instance();
    // Gaps have no cell and throw too, as does a call before the game runs.
    HexagonGame* cell = generator ? generator->GetHexagonFromIndex(plan_.IndexAt(row, column)) : nullptr;
    if (!cell) throw std::invalid_argument(fmt::format("no cell at row {}, column {}", row, column));
    return *cell;
}

std::string MapTest::Name(const HexagonGame& cell) const {
    return plan_.Name(cell.hexagon().index);
}

std::string MapTest::Names(const std::vector<HexagonGame*>& way) const {
    std::string names;
    for (const HexagonGame* cell : way) names += Name(*cell);
    return names;
}

HexagonGame* MapTest::Hero() {
    auto* hero = emberlore::PlayerController::Instance();
    return hero ? hero->GetUnderlyingHexTile() : nullptr;
}

void MapTest::TapAndWalk(HexagonGame& cell) {
    Tap(cell.gameObject());
    WalkToEnd();
}

void MapTest::WalkToEnd() {
    auto* hero = emberlore::PlayerController::Instance();
    // The limit of 1200 steps turns a hero who never stops into a failure instead of a hang.
    if (!engine().StepUntil([hero] { return !hero->Moving(); }, 1200))
        throw std::runtime_error("the hero does not stop");
    Step();
}

emberlore::LevelProgress MapTest::SavedProgress() {
    emberlore::Controller::FlushSaves();
    return emberlore::Controller::LoadJson(emberlore::area_paths::Progress(area_),
                                           emberlore::LevelProgress());
}

}  // namespace testing_support
