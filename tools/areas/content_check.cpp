/*
 * Checks finished areas against the rules of the game and returns a line of text for each breach.
 * FaultsOf goes from the raw data to the built level: enemy list, map layers, tile and enemy
 * codes, then LevelCheck, which turns the hexagons into a graph and floods it from the entry. What
 * LevelCheck learns about the ground is handed on to the quest check. Later steps rely on earlier
 * ones, so a map with incomplete layers is never built. CheckWorld adds the rules that span
 * several areas.
 */
#include "areas/content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "areas/calm.h"
#include "areas/cell_graph.h"
#include "areas/faults.h"
#include "areas/quest_check.h"
#include "hero/char_controller.h"
#include "shared/language_settings.h"

namespace emberlore::areas {
namespace {

constexpr size_t kMinCells = 300;
constexpr size_t kMaxCells = 1500;
// Every enemy on the map is an animated figure.
constexpr int kMaxEnemies = 120;
constexpr size_t kFightingKinds = 7;
constexpr size_t kMinHellSections = 3;
constexpr int kMaxStepsToFirstCity = 10;

bool IsWalkable(const Hexagon& cell) {
    return cell.type != CellType::impassable && cell.type != CellType::none;
}

// The areas form a chain in the order of their numbers, which gives every signpost its pair. The vale's
// signpost to itself is the start of a new game; hell is reached through the desert's merchants alone.
std::set<int> ExpectedTargets(MapLevel area) {
    const int number = static_cast<int>(area);
    // The vale has no area before it, so max keeps 0 and it points to itself: {0, 1}. The meadows
    // give {0, 2}, the desert {7} and hell {8}. The lowest number is thus the way back, which Run
    // relies on.
    std::set<int> targets = {std::max(0, number - 1)};
    if (area < MapLevel::desert) targets.insert(number + 1);
    return targets;
}

bool HasNameIn(std::string_view language, const Enemy& enemy) {
    // The German name is the enemy's own name field; the other languages are looked up among the
    // translations, where an empty text counts as missing.
    if (language == LanguageSettings::German) return !enemy.name.empty();
    const auto found = enemy.translations.find(language);
    return found != enemy.translations.end() && !found->second.empty();
}

void CheckEnemyList(const std::vector<Enemy>& enemies, Faults& faults) {
    std::set<int> ids;
    for (const Enemy& enemy : enemies) {
        // Ids start at 1 because codes of 0 and below name no enemy in the map's enemy layer.
        faults.Require(enemy.id >= 1 && ids.insert(enemy.id).second, "enemy id {} is below 1 or taken",
                       enemy.id);
        for (const SupportedLanguage& language : LanguageSettings::Languages) {
            faults.Require(HasNameIn(language.Code, enemy), "enemy {} has no name in {}", enemy.id,
                           language.Code);
        }
        // A misspelt variant reads as the hero's own armour.
        faults.Require(enemy._Variant() != CombatSkin::armorPlayer, "enemy {} has an unknown variant",
                       enemy.id);
    }
}

// Has to hold before CheckCodes runs, which reads the layers by a shared index without testing
// their sizes.
bool HasAllLayers(const MapJson& map) {
    const auto coversGrid = [&](size_t layer) {
        return layer < map.layers.size() && std::ssize(map.layers[layer].data) == map.width * map.height;
    };
    return coversGrid(MapJson::kTileLayer) && coversGrid(MapJson::kEnemyLayer) &&
           coversGrid(MapJson::kLevelLayer);
}

void CheckCodes(const AreaContent& content, Faults& faults) {
    const std::vector<int>& tiles = content.map.layers[MapJson::kTileLayer].data;
    const std::vector<int>& codes = content.map.layers[MapJson::kEnemyLayer].data;
    for (size_t index = 0; index < tiles.size(); ++index) {
        // The number of the area's ground tile is the base, so a tile of another area falls
        // outside the range of kinds. A tile of 0 is let through as an empty cell.
        const int kind = tiles[index] - TileNumber(content.area, TileKind::ground);
        faults.Require(tiles[index] == 0 || (kind >= 0 && kind < kTileKindCount),
                       "cell {} has a tile that is not of this area", index);
        const int code = codes[index];
        faults.Require(code <= 0 || code == MapJson::kCityCode || code == MapJson::kBlockadeCode ||
                           std::ranges::count(content.enemies, code, &Enemy::id) > 0,
                       "cell {} names the unknown enemy {}", index, code);
    }
}

// The rules that need the built level. Its cells go by their position in the level's list.
class LevelCheck {
public:
    // Neighbours are given by cell index, but the graph needs positions in the list. The first
    // loop therefore numbers all cells before the second looks any up, as a neighbour may come
    // later in the list. An index that belongs to no cell makes at() throw.
    LevelCheck(const AreaContent& content, Faults& faults)
        : content_(content), faults_(faults), cells_(content.Build().hexagons) {
        for (const Hexagon& cell : cells_) positions_.emplace(cell.index, positions_.size());
        for (const Hexagon& cell : cells_) {
            std::vector<int>& links = graph_.emplace_back();
            for (int index : cell.Neighbours()) links.push_back(positions_.at(index));
        }
    }

    void Run() {
        faults_.Require(cells_.size() >= kMinCells && cells_.size() <= kMaxCells,
                        "{} cells are too few or too many", cells_.size());
        CheckCells();
        CheckEnemyMix();
        CheckSignposts();
        if (content_.area == MapLevel::hell) CheckSections();

        // The set is sorted, so its first element is the area before this one, or the vale itself
        // for the vale.
        const int cameFrom = *ExpectedTargets(content_.area).begin();
        const std::vector<int> entries =
            CellsWhere([&](const Hexagon& cell) { return cell.travelTo == cameFrom; });
        // Without an entry there is nothing to measure from. CheckSignposts has already run by
        // then and covers the missing signpost.
        if (entries.empty()) return;
        entry_ = entries.front();
        CheckWays(entries.front());
        CheckCalm(entries.front());
        if (content_.area == MapLevel::vale) CheckStart(cells_[entries.front()]);
    }

    // Null when the area has no entry to reach its cells from.
    std::optional<QuestGround> Ground() const {
        if (!entry_) return std::nullopt;
        // Blockades do not stop this flood, so a cell behind one counts as reachable; the quest
        // check gets the blockade as a separate flag.
        const Flood reached = FloodFrom(graph_, {*entry_}, [this](int at) { return IsWalkable(cells_[at]); });
        QuestGround ground;
        for (size_t position = 0; position < cells_.size(); ++position) {
            const Hexagon& cell = cells_[position];
            const Enemy* enemy = content_.EnemyOn(cell);
            ground.cells[cell.index] = {IsWalkable(cell), reached.steps[position] != kUnreached,
                                        enemy != nullptr, cell.HasBlockade(), cell.enemyLevelBasis};
            if (!enemy) continue;
            ground.placedEnemyIds.insert(enemy->id);
            // Adds up the experience for every enemy on the map at its own cell's level, which is
            // what a hero earns by clearing the area once.
            ground.clearingExp += CharController::ExpForEnemy(*enemy, cell.enemyLevelBasis);
        }
        return ground;
    }

private:
    std::vector<int> CellsWhere(const std::function<bool(const Hexagon&)>& test) const {
        std::vector<int> found;
        for (int position = 0; position < std::ssize(cells_); ++position) {
            if (test(cells_[position])) found.push_back(position);
        }
        return found;
    }

    const Hexagon* NeighbourOf(const Hexagon& cell, NeighbourPosition direction) const {
        const auto found =
            std::ranges::find(cells_, cell.Position().Neighbour(direction), &Hexagon::Position);
        return found == cells_.end() ? nullptr : &*found;
    }

    void CheckCells() {
        for (const Hexagon& cell : cells_) {
            // A hexagon with fewer neighbours than there are directions is at the rim, where a
            // hero could step off the map.
            faults_.Require(!IsWalkable(cell) || cell.Neighbours().size() == kNeighbourPositions.size(),
                            "walkable cell {} lies at the edge of the world", cell.index);
            faults_.Require(cell.type == CellType::field || !(content_.EnemyOn(cell) || cell.HasBlockade()),
                            "cell {} is taken but is no field", cell.index);
        }
    }

    void CheckEnemyMix() {
        std::vector<const Enemy*> placed;
        std::set<Enemy::EnemyType> kinds;
        for (const Hexagon& cell : cells_) {
            if (const Enemy* enemy = content_.EnemyOn(cell)) {
                placed.push_back(enemy);
                kinds.insert(enemy->Type());
            }
        }
        faults_.Require(std::ssize(placed) <= kMaxEnemies, "{} enemies are too many", placed.size());
        // Counts the kinds that stand on the map; an enemy that is listed but not placed does not
        // help.
        faults_.Require(kinds.size() == kFightingKinds, "a fighting kind is missing");
        faults_.Require(std::ranges::any_of(placed, &Enemy::elite), "there is no elite");
        faults_.Require(std::ranges::any_of(placed, &Enemy::IsAggressive), "there is no aggressive enemy");
    }

    void CheckSignposts() {
        std::set<int> targets;
        for (const Hexagon& cell : cells_) {
            if (cell.type == CellType::signpost) targets.insert(cell.travelTo);
        }
        const std::set<int> expected = ExpectedTargets(content_.area);
        faults_.Require(targets == expected, "the signposts lead to {} instead of {}",
                        fmt::join(targets, ", "), fmt::join(expected, ", "));
    }

    void CheckSections() {
        std::set<int> sections;
        // Cells of one section share a level basis, so the number of different values stands for
        // the number of sections.
        for (int position : CellsWhere(IsWalkable)) sections.insert(cells_[position].enemyLevelBasis);
        faults_.Require(sections.size() >= kMinHellSections, "there are too few sections");
    }

    void CheckWays(int entry) {
        const Flood ever = FloodFrom(graph_, {entry}, [this](int at) { return IsWalkable(cells_[at]); });
        // The second flood treats blockades as walls. A city or signpost found by the first flood
        // but not by this one could be visited only after a quest.
        const Flood withoutQuests = FloodFrom(
            graph_, {entry}, [this](int at) { return IsWalkable(cells_[at]) && !cells_[at].HasBlockade(); });
        int stepsToCity = kUnreached;
        for (int position : CellsWhere(IsWalkable)) {
            const Hexagon& cell = cells_[position];
            const int steps = withoutQuests.steps[position];
            const bool isReachable = ever.steps[position] != kUnreached;
            faults_.Require(isReachable, "cell {} cannot be reached", cell.index);
            // A cell that cannot be reached at all is reported once, above, and not blamed on a
            // blockade as well.
            faults_.Require(!isReachable || !cell.IsCheckpoint() || steps != kUnreached,
                            "a blockade closes the way to cell {}", cell.index);
            if (cell.type == CellType::city) stepsToCity = std::min(stepsToCity, steps);
        }
        // Without a city, or with cities only behind blockades, the value is still kUnreached and
        // fails here too.
        faults_.Require(stepsToCity <= kMaxStepsToFirstCity, "there is no city near the entry");
    }

    void CheckCalm(int entry) {
        const Flood fromEntry = FloodFrom(graph_, {entry}, AnyCell);
        const Flood fromPlaces = FloodFrom(graph_, CellsWhere(&Hexagon::IsCheckpoint), AnyCell);
        for (size_t position = 0; position < cells_.size(); ++position) {
            const Enemy* enemy = content_.EnemyOn(cells_[position]);
            // Both limits are inclusive: an aggressive enemy needs at least six steps from the
            // entry and three from the nearest city or signpost.
            faults_.Require(!enemy || !enemy->IsAggressive() ||
                                !MustBeCalm(fromEntry.steps[position], fromPlaces.steps[position]),
                            "the enemy on cell {} ambushes an arriving hero", cells_[position].index);
        }
    }

    // The first tutorials point at the start's upper left neighbour, where the first quest waits, and from
    // there at the cell above the start.
    void CheckStart(const Hexagon& start) {
        faults_.Require(!positions_.contains(0) || !IsWalkable(cells_[positions_.at(0)]),
                        "cell 0 is walkable, so a new game would start on it");
        const Hexagon* firstStep = NeighbourOf(start, NeighbourPosition::uL);
        faults_.Require(firstStep && firstStep->type == CellType::field && !firstStep->HasBlockade() &&
                            !content_.EnemyOn(*firstStep),
                        "the start's upper left neighbour is no free field");
        // Either neighbour may be missing at the rim; the null tests turn that into a fault
        // instead of a crash.
        const Hexagon* above = NeighbourOf(start, NeighbourPosition::t);
        const Enemy* enemy = above ? content_.EnemyOn(*above) : nullptr;
        faults_.Require(enemy && !enemy->elite && enemy->RealLevel(above->enemyLevelBasis) == 1,
                        "there is no weak enemy above the start");
        if (firstStep && content_.hasQuestList) CheckFirstQuest(content_, firstStep->index, faults_);
    }

    const AreaContent& content_;
    Faults& faults_;
    // A copy of the built level's cells, never changed afterwards, so positions_ and graph_ stay
    // valid.
    const std::vector<Hexagon> cells_;
    std::map<int, int> positions_;  // by cell index
    CellGraph graph_;
    std::optional<int> entry_;  // the position of the signpost the hero arrives by
};

Faults FaultsOf(const AreaContent& content) {
    Faults faults(content.area);
    CheckEnemyList(content.enemies, faults);
    const bool hasAllLayers = HasAllLayers(content.map);
    faults.Require(hasAllLayers, "a layer is missing or does not cover the grid");
    std::optional<QuestGround> ground;
    if (hasAllLayers) {
        CheckCodes(content, faults);
        LevelCheck check(content, faults);
        check.Run();
        ground = check.Ground();
    }
    // Quests are checked even without a usable map; the null pointer tells that check there is no
    // ground to go by.
    if (content.hasQuestList) CheckQuests(content, ground ? &*ground : nullptr, faults);
    return faults;
}

}  // namespace

std::vector<std::string> CheckArea(const AreaContent& content) {
    return FaultsOf(content).lines;
}

std::vector<std::string> CheckWorld(const std::vector<AreaContent>& world) {
    std::vector<Faults> areaFaults;
    int levelReached = 1;
    for (const AreaContent& content : world) {
        Faults& faults = areaFaults.emplace_back(FaultsOf(content));
        const auto& levels = content.map.properties;
        // With the vale at levels 1 to 3, the meadows have to start at 3. The next area is
        // measured against the maximum found here, even if this one failed, so one gap is not
        // reported again further on.
        faults.Require(levels.level == levelReached && levels.maxLevel > levels.level,
                       "the enemy levels do not rise from {}, where the area before ends", levelReached);
        levelReached = levels.maxLevel;
    }
    // The story check can add faults to any area, so the lines are gathered only after it. They
    // come out area by area, in the order of the world.
    CheckStory(world, areaFaults);
    std::vector<std::string> lines;
    for (const Faults& faults : areaFaults)
        lines.insert(lines.end(), faults.lines.begin(), faults.lines.end());
    return lines;
}

}  // namespace emberlore::areas
