#include "areas/population.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "areas/calm.h"
#include "world/map_template.h"

namespace emberlore::areas {
namespace {

// A cell is a chokepoint when the way around it is longer than this.
constexpr int kShortDetour = 8;
constexpr int kGuardSpacing = 6;
constexpr int kGuardsFromPlaces = 3;
// No two enemies are neighbours, and none is the neighbour of a city or signpost.
constexpr int kMinSpacing = 2;
// Roamers fill the widest gaps first, down to the least spacing.
constexpr int kWideSpacing = 3;

int EntryOf(const AreaPlan& plan, const Terrain& terrain) {
    return terrain.CellAt(plan.signposts.at(0).spot);
}

class Settler {
public:
    Settler(const AreaPlan& plan, const Terrain& terrain, const std::vector<Enemy>& enemies)
        : plan_(plan),
          terrain_(terrain),
          enemies_(enemies),
          codes_(terrain.CellCount(), 0),
          fromEnemies_(terrain.CellCount(), kUnreached),
          fromEntry_(FloodFrom(terrain.graph(), {EntryOf(plan, terrain)}, AnyCell).steps) {
        const auto isPlace = [&](int cell) { return TypeOf(*terrain.TileAt(cell)) != CellType::field; };
        fromPlaces_ = FloodFrom(terrain.graph(), terrain.WalkableCells(isPlace), AnyCell).steps;
    }

    std::vector<int> Settle() {
        for (int cell : terrain_.CellsAt(plan_.blockades)) codes_[cell] = MapJson::kBlockadeCode;
        for (const Post& post : plan_.posts) Put(terrain_.CellAt(post.spot), EnemyWithId(post.enemyId));
        const std::vector<int> cells = OpenCellsShuffled();
        PlaceGuards(cells);
        for (int spacing = kWideSpacing; spacing >= kMinSpacing; --spacing) PlaceRoamers(cells, spacing);
        return codes_;
    }

private:
    enum class Role { guard, roamer };

    const Enemy& EnemyWithId(int id) const {
        const auto found = std::ranges::find(enemies_, id, &Enemy::id);
        if (found != enemies_.end()) return *found;
        throw std::invalid_argument(fmt::format("Area {} has no enemy {}", static_cast<int>(plan_.area), id));
    }

    void Put(int cell, const Enemy& enemy) {
        codes_[cell] = enemy.id;
        ++placed_;
        const Flood near = FloodFrom(
            terrain_.graph(), {cell}, [this](int c) { return terrain_.IsWalkable(c); }, kGuardSpacing);
        std::ranges::transform(fromEnemies_, near.steps, fromEnemies_.begin(), std::ranges::min);
    }

    // Not the cells behind a blockade: nobody could fight an enemy there.
    std::vector<int> OpenCellsShuffled() const {
        const Flood walk = FloodFrom(terrain_.graph(), {EntryOf(plan_, terrain_)}, [this](int cell) {
            return terrain_.IsWalkable(cell) && codes_[cell] != MapJson::kBlockadeCode;
        });
        std::vector<int> cells = terrain_.WalkableCells(
            [&](int cell) { return walk.steps[cell] != kUnreached && fromPlaces_[cell] >= kMinSpacing; });
        std::ranges::stable_sort(cells, {},
                                 [this](int cell) { return terrain_.Roll(cell, Terrain::Dice::enemy); });
        return cells;
    }

    bool IsChokepoint(int cell) const {
        const auto isWayAround = [&](int other) { return other != cell && terrain_.IsWalkable(other); };
        std::vector<int> sides = terrain_.graph()[cell];
        std::erase_if(sides, std::not_fn(isWayAround));
        const Flood around = FloodFrom(terrain_.graph(), {sides.at(0)}, isWayAround, kShortDetour);
        return std::ranges::any_of(sides, [&](int side) { return around.steps[side] == kUnreached; });
    }

    // Bridges come first: that is where one expects a guard.
    void PlaceGuards(std::vector<int> cells) {
        std::ranges::stable_partition(cells,
                                      [this](int cell) { return terrain_.TileAt(cell) == TileKind::bridge; });
        for (int cell : cells) {
            if (fromEnemies_[cell] >= kGuardSpacing && fromPlaces_[cell] >= kGuardsFromPlaces &&
                IsChokepoint(cell)) {
                PutDweller(cell, Role::guard);
            }
        }
    }

    // Roads stay free between their guards, so that the wary get through with few fights.
    void PlaceRoamers(const std::vector<int>& cells, int spacing) {
        for (int cell : cells) {
            const bool isOnTheWay =
                terrain_.TileAt(cell) == TileKind::road || terrain_.TileAt(cell) == TileKind::bridge;
            if (placed_ < plan_.enemyCount && fromEnemies_[cell] >= spacing && !isOnTheWay)
                PutDweller(cell, Role::roamer);
        }
    }

    const Region& HomeOf(int cell) const {
        return *std::ranges::min_element(plan_.regions, {}, [&](const Region& region) {
            return region.dwellers.empty() ? kUnreached : terrain_.SquaredDistance(cell, region.centre);
        });
    }

    // The dwellers of a region take turns. Aggressive ones are passed over where it must be calm. A guard may
    // have to be fought, so it is neither above nor below the level of its cell.
    void PutDweller(int cell, Role role) {
        const bool mustBeCalm = MustBeCalm(fromEntry_[cell], fromPlaces_[cell]);
        const Region& home = HomeOf(cell);
        for (size_t tries = 0; tries < home.dwellers.size(); ++tries) {
            const Enemy& enemy = EnemyWithId(home.dwellers[turns_[&home]++ % home.dwellers.size()]);
            if ((mustBeCalm && enemy.IsAggressive()) || (role == Role::guard && enemy.level != 0)) continue;
            Put(cell, enemy);
            return;
        }
    }

    const AreaPlan& plan_;
    const Terrain& terrain_;
    const std::vector<Enemy>& enemies_;
    std::vector<int> codes_;
    std::vector<int> fromEnemies_;
    std::vector<int> fromEntry_;
    std::vector<int> fromPlaces_;
    std::map<const Region*, size_t> turns_;
    int placed_ = 0;
};

// Every level gets the same share of the walkable cells, and so about the same number of fights.
std::vector<int> GradesByWay(const AreaPlan& plan, const Terrain& terrain) {
    const std::vector<int> steps = terrain.WalkFrom({EntryOf(plan, terrain)}).steps;
    std::vector<int> sorted;
    for (int cell : terrain.WalkableCells()) sorted.push_back(steps[cell]);
    std::ranges::sort(sorted);
    const int gradeCount = plan.maxLevel - plan.minLevel + 1;
    std::vector<int> grades;
    for (int way : steps) {
        const auto nearer = std::ranges::lower_bound(sorted, way) - sorted.begin();
        grades.push_back(static_cast<int>(nearer * gradeCount / std::ssize(sorted)));
    }
    return grades;
}

}  // namespace

std::vector<int> PlaceEnemies(const AreaPlan& plan, const Terrain& terrain,
                              const std::vector<Enemy>& enemies) {
    return Settler(plan, terrain, enemies).Settle();
}

std::vector<int> GradeLevels(const AreaPlan& plan, const Terrain& terrain) {
    const std::vector<int> grades = plan.sections.empty()
                                        ? GradesByWay(plan, terrain)
                                        : terrain.WalkFrom(terrain.CellsAt(plan.sections)).source;
    // Impassable cells go with the ground next to them: in hell they are lit together.
    const std::vector<int> walkable = terrain.WalkableCells();
    const Flood nearest = FloodFrom(terrain.graph(), walkable, AnyCell);
    std::vector<int> values;
    for (int cell = 0; cell < terrain.CellCount(); ++cell) {
        values.push_back(terrain.TileAt(cell) ? grades[walkable[nearest.source[cell]]] + 1 : 0);
    }
    return values;
}

}  // namespace emberlore::areas
