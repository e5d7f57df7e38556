#include "world/map_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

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

std::string Strip(const std::string& row, int rowIndex) {
    return rowIndex % 2 == 1 && !row.empty() && row.front() == ' ' ? row.substr(1) : row;
}

int Tile(char c) {
    using emberlore::TileNumber;
    switch (c) {
        case '_': return 0;
        case '#': return TileNumber(MapLevel::vale, TileKind::obstacle);
        case 'C': return TileNumber(MapLevel::vale, TileKind::city);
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

void MapTest::MakePlan(const std::vector<std::string>& rows, bool revealed, int area) {
    area_ = area;
    rows_.clear();
    width_ = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        rows_.push_back(Strip(rows[r], static_cast<int>(r)));
        width_ = std::max(width_, static_cast<int>(rows_.back().size()));
    }
    for (std::string& row : rows_) row.resize(static_cast<size_t>(width_), '_');

    emberlore::MapJson map{.width = width_,
                           .height = static_cast<int>(rows_.size()),
                           .tileWidth = emberlore::kTileWidth,
                           .tileHeight = emberlore::kTileHeight,
                           .properties = {.level = 1, .maxLevel = 1},
                           .layers = {{}, {}, {}}};
    names_.clear();
    int heroAt = -1;
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (size_t c = 0; c < rows_[r].size(); ++c) {
            const char cell = rows_[r][c];
            const int index = static_cast<int>(r) * width_ + static_cast<int>(c);
            map.layers[0].data.push_back(Tile(cell));
            map.layers[1].data.push_back(Code(cell));
            if (cell >= '1' && cell <= '9')
                map.layers[2].objects.push_back({fmt::format("map_0{}.json", cell), index});
            if (cell == '@') heroAt = index;
            if ((cell >= 'A' && cell <= 'Z') || cell == '@') names_[cell] = index;
        }
    }
    // The vale's enemies, wherever the map is.
    const auto enemies =
        emberlore::Controller::LoadJson(emberlore::area_paths::Enemies(0), std::vector<emberlore::Enemy>());
    emberlore::prefs::kActualLevel.Set(area);
    level_ = emberlore::BuildLevel(area, map, {}, emberlore::TileTypeAssignments());
    for (emberlore::Hexagon& cell : level_.hexagons) {
        if (cell.index < 0) continue;
        const int code = map.layers[1].data[static_cast<size_t>(cell.index)];
        if (code == kRatId || code == kGoblinId)
            cell.enemyIndex =
                static_cast<int>(std::ranges::find(enemies, code, &emberlore::Enemy::id) - enemies.begin());
    }
    WriteDataFile("JSON/Enemies/enemies_" + fmt::format("{:02}", area) + ".json",
                  engine::json::Write(enemies));
    progress_ = {};
    for (const emberlore::Hexagon& cell : level_.hexagons) {
        progress_.hexagonStatuses.push_back({.index = cell.index, .accessible = revealed});
    }

    if (heroAt >= 0) {
        const auto cell = std::ranges::find(level_.hexagons, heroAt, &emberlore::Hexagon::index);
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

int MapTest::IndexOf(char name) const {
    const auto found = names_.find(name);
    if (found == names_.end()) throw std::invalid_argument(std::string("the plan has no cell ") + name);
    return found->second;
}

HexagonGame& MapTest::Cell(char name) {
    return CellAt(IndexOf(name) / width_, IndexOf(name) % width_);
}

HexagonGame& MapTest::CellAt(int row, int column) {
    auto* generator = emberlore::LevelGenerator::Instance();
    HexagonGame* cell = generator ? generator->GetHexagonFromIndex(row * width_ + column) : nullptr;
    if (!cell) throw std::invalid_argument(fmt::format("no cell at row {}, column {}", row, column));
    return *cell;
}

std::string MapTest::Name(const HexagonGame& cell) const {
    const int index = cell.hexagon().index;
    if (index < 0) return "~";  // the hull
    return std::string(1, rows_[static_cast<size_t>(index / width_)][static_cast<size_t>(index % width_)]);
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
