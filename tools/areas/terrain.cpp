/*
 * Builds the tiles of an area from its plan in passes, each working on what the earlier ones left
 * in tiles_. A Spot is a place in the plan, a cell is an index into the staggered grid, and CellAt
 * and SpotOf convert between them. Chance comes from Roll, which hashes the area, the kind of
 * decision and the spot, so no state is carried from one roll to the next.
 */
#include "areas/terrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "shared/neighbour_position.h"

namespace emberlore::areas {
namespace {

// As far as the hero sees, so that he never sees past the end of the world.
constexpr int kBorder = 3;
// Even, so that odd columns of a plan are the lower ones. The spare column keeps grid position 0 a gap.
constexpr int kMarginX = 4;
constexpr int kMarginY = kBorder;

constexpr int kScatterPercent = 9;
constexpr int kDecorationPercent = 13;
constexpr int kVariantFromRoll = 53;
// How many percent of its squared radius a region's edge moves for each point of a smooth roll.
constexpr int kRaggedness = 2;
constexpr int kMiddleRoll = 50;

// A place or a distance in half cells, in which both directions look equally long on the screen.
struct Offset {
    int x;
    int y;

    int SquaredLength() const { return x * x + y * y; }
};

// Odd columns sit half a cell lower, which the last two terms add: (0, 0) to (3, 2) gives x = 6
// and y = 4 + 1 = 5.
Offset Between(Spot from, Spot to) {
    return {2 * (to.x - from.x), 2 * (to.y - from.y) + (to.x & 1) - (from.x & 1)};
}

// A sideways step also moves half a cell up or down, so only the height left over costs steps of
// its own. The offset {6, 5} takes 3 across and (5 - 3) / 2 = 1 more, 4 in all.
int StepsBetween(Spot from, Spot to) {
    const Offset offset = Between(from, to);
    const int across = std::abs(offset.x) / 2;
    return across + std::max(0, std::abs(offset.y) - across) / 2;
}

bool IsWalkableKind(TileKind kind) {
    return TypeOf(kind) != CellType::impassable;
}

uint32_t Scramble(uint32_t bits) {
    constexpr uint32_t kOddMultiplier = 0x45D9F3B;
    bits = (bits ^ (bits >> 16)) * kOddMultiplier;
    bits = (bits ^ (bits >> 16)) * kOddMultiplier;
    return bits ^ (bits >> 16);
}

}  // namespace

// The order matters. SmoothRoll reads graph_, so LinkCells goes first; obstacles are scattered
// before the lines so that none lands on a road; places follow so that no line paints over them;
// and unreachable cells can be told only when all ways are laid. The first signpost is the entry,
// and a plan without one throws.
Terrain::Terrain(const AreaPlan& plan)
    : area_(plan.area),
      width_(plan.width),
      height_(plan.height),
      columns_((plan.width + 2 * kMarginX) / 2),
      rows_(2 * (plan.height + 2 * kMarginY)),
      tiles_(CellCount(), plan.wilds) {
    LinkCells();
    for (const Region& region : plan.regions) PaintRegion(region);
    ScatterObstacles();
    for (const Line& line : plan.lines) PaintLine(line);
    PaintPlaces(plan);
    FillUnreachable(CellAt(plan.signposts.at(0).spot));
    VaryTiles();
    TrimBorder();
}

int Terrain::CellAt(Spot spot) const {
    const int x = spot.x + kMarginX;
    // With a width of 20 the grid has 14 columns, so spot (1, 0) gets x = 5, row 7 and cell 7 * 14
    // + 2 = 100, which SpotOf turns back into (1, 0).
    const int row = 2 * (spot.y + kMarginY) + (x & 1);
    // x is tested by itself because -1 / 2 is 0 and would pass as the first column.
    if (x < 0 || x / 2 >= columns_ || row < 0 || row >= rows_) {
        throw std::out_of_range(
            fmt::format("Area {}: ({}, {}) is off the grid", static_cast<int>(area_), spot.x, spot.y));
    }
    return row * columns_ + x / 2;
}

std::vector<int> Terrain::CellsAt(const std::vector<Spot>& spots) const {
    std::vector<int> cells;
    for (Spot spot : spots) cells.push_back(CellAt(spot));
    return cells;
}

Spot Terrain::SpotOf(int cell) const {
    const int row = cell / columns_;
    return {2 * (cell % columns_) + (row & 1) - kMarginX, row / 2 - kMarginY};
}

bool Terrain::IsInsidePlan(int cell) const {
    const Spot spot = SpotOf(cell);
    return spot.x >= 0 && spot.x < width_ && spot.y >= 0 && spot.y < height_;
}

bool Terrain::IsWalkable(int cell) const {
    return tiles_[cell] && IsWalkableKind(*tiles_[cell]);
}

std::vector<int> Terrain::WalkableCells(const CellTest& test) const {
    std::vector<int> cells;
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (IsWalkable(cell) && test(cell)) cells.push_back(cell);
    }
    return cells;
}

Flood Terrain::WalkFrom(const std::vector<int>& sources) const {
    return FloodFrom(graph_, sources, [this](int cell) { return IsWalkable(cell); });
}

int Terrain::SquaredDistance(int cell, Spot spot) const {
    return Between(SpotOf(cell), spot).SquaredLength();
}

int Terrain::Roll(int cell, Dice dice) const {
    // Spots count from the plan's corner, so a cell keeps its rolls when the plan grows wider,
    // though its number changes.
    const Spot spot = SpotOf(cell);
    uint32_t bits = 0;
    for (int part : {static_cast<int>(area_), static_cast<int>(dice), spot.x, spot.y}) {
        bits = Scramble(bits + static_cast<uint32_t>(part) + 1);
    }
    return static_cast<int>(bits % 100);
}

int Terrain::SmoothRoll(int cell, Dice dice) const {
    int sum = Roll(cell, dice);
    for (int neighbour : graph_[cell]) sum += Roll(neighbour, dice);
    return sum / static_cast<int>(graph_[cell].size() + 1);
}

void Terrain::LinkCells() {
    graph_.resize(CellCount());
    for (int cell = 0; cell < CellCount(); ++cell) {
        for (NeighbourPosition direction : kNeighbourPositions) {
            const auto [row, column] = GridPosition{cell / columns_, cell % columns_}.Neighbour(direction);
            // Without the column test a neighbour past the end of a row would become a cell of
            // another row. Cells on the grid's edge get fewer neighbours, by which TrimBorder
            // knows them.
            if (row >= 0 && row < rows_ && column >= 0 && column < columns_) {
                graph_[cell].push_back(row * columns_ + column);
            }
        }
    }
}

void Terrain::PaintRegion(const Region& region) {
    const int reachX = 2 * region.radiusX + 1;
    const int reachY = 2 * region.radiusY + 1;
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (IsWalkableKind(region.kind) && !IsInsidePlan(cell)) continue;
        const Offset offset = Between(region.centre, SpotOf(cell));
        // 100 is the edge of the ellipse. A radius of 3 reaches 7 half cells, so a level offset of
        // 8 gives 6400 / 49 = 130, which is painted only for a smooth roll of 65 or more.
        const int percentOut =
            100 * offset.x * offset.x / (reachX * reachX) + 100 * offset.y * offset.y / (reachY * reachY);
        if (percentOut <= 100 + kRaggedness * (SmoothRoll(cell, Dice::edge) - kMiddleRoll)) {
            tiles_[cell] = region.kind;
        }
    }
}

// Only where there is room all around, so that none of them closes a way.
void Terrain::ScatterObstacles() {
    // The list is taken before any change, but isInTheOpen reads the live tiles, so a fresh
    // obstacle keeps its neighbours from becoming one too.
    for (int cell : WalkableCells()) {
        const bool isInTheOpen = std::ranges::all_of(graph_[cell], [this](int n) { return IsWalkable(n); });
        if (isInTheOpen && Roll(cell, Dice::scatter) < kScatterPercent) {
            tiles_[cell] = TileKind::obstacle;
        }
    }
}

// Of the neighbours nearer to the goal, the one that strays least from the straight line, give or take a
// bend.
int Terrain::StepTowards(int cell, Spot from, Spot to) const {
    const Offset course = Between(from, to);
    const auto cost = [&](int next) {
        const Offset walked = Between(from, SpotOf(next));
        // The cross product grows with the distance from the straight line. PaintLine takes no
        // step when from and to are the same cell, so the divisor is above zero.
        const int stray = std::abs(walked.x * course.y - walked.y * course.x) / StepsBetween(from, to);
        constexpr int kRollsPerStray = 20;
        // Pairs compare by their first part first, so neither the stray nor the bend of 0 to 4 can
        // outweigh a step nearer to the goal.
        return std::pair(StepsBetween(SpotOf(next), to), stray + Roll(next, Dice::bend) / kRollsPerStray);
    };
    return std::ranges::min(graph_[cell], {}, cost);
}

void Terrain::PaintLine(const Line& line) {
    int cell = CellAt(line.via.at(0));
    PaintLineCell(cell, line.kind);
    for (size_t leg = 1; leg < line.via.size(); ++leg) {
        const int goal = CellAt(line.via[leg]);
        while (cell != goal) {
            cell = StepTowards(cell, line.via[leg - 1], line.via[leg]);
            PaintLineCell(cell, line.kind);
        }
    }
}

void Terrain::PaintLineCell(int cell, TileKind kind) {
    // A bridge counts as water, so a second road across it leaves it a bridge. The order of the
    // plan's lines matters: a road after a river makes a bridge, while an impassable line laid
    // later replaces the road.
    const bool isOverWater = tiles_[cell] == TileKind::water || tiles_[cell] == TileKind::bridge;
    if (IsWalkableKind(kind) && isOverWater) {
        tiles_[cell] = TileKind::bridge;
    } else if (kind == TileKind::road || !IsWalkableKind(kind) || !IsWalkable(cell)) {
        // A footpath leaves the open ground it crosses as it is.
        tiles_[cell] = kind;
    }
}

void Terrain::PaintPlaces(const AreaPlan& plan) {
    for (Spot spot : plan.landmarks) tiles_[CellAt(spot)] = TileKind::landmark;
    for (Spot spot : plan.cities) tiles_[CellAt(spot)] = TileKind::city;
    for (const Signpost& signpost : plan.signposts) tiles_[CellAt(signpost.spot)] = TileKind::signpost;
    for (const Post& post : plan.posts) tiles_[CellAt(post.spot)] = TileKind::groundDecorated;
}

// Ragged edges and rivers cut off a few cells. Places stay, so that the checker reports them.
void Terrain::FillUnreachable(int entry) {
    const Flood walk = WalkFrom({entry});
    for (int cell : WalkableCells([&](int c) { return walk.steps[c] == kUnreached; })) {
        // This leans on the order of TileKind: walkable kinds numbered from obstacle upwards are
        // left alone.
        if (*tiles_[cell] < TileKind::obstacle) tiles_[cell] = TileKind::obstacle;
    }
}

void Terrain::VaryTiles() {
    for (int cell = 0; cell < CellCount(); ++cell) {
        const bool isVariant = SmoothRoll(cell, Dice::patch) >= kVariantFromRoll;
        if (tiles_[cell] == TileKind::ground && Roll(cell, Dice::decoration) < kDecorationPercent) {
            tiles_[cell] = TileKind::groundDecorated;
        } else if (tiles_[cell] == TileKind::ground && isVariant) {
            tiles_[cell] = TileKind::groundVariant;
        } else if (tiles_[cell] == TileKind::obstacle && isVariant) {
            tiles_[cell] = TileKind::obstacleVariant;
        }
    }
}

// Drops what lies beyond the border. Wilds enclosed by ways stay, however deep they are.
void Terrain::TrimBorder() {
    const Flood sight = FloodFrom(graph_, WalkableCells(), AnyCell, kBorder);
    const auto isOutOfSight = [&](int cell) { return sight.steps[cell] == kUnreached; };
    std::vector<int> rim;
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (graph_[cell].size() < kNeighbourPositions.size() && isOutOfSight(cell)) rim.push_back(cell);
    }
    // This flood passes only through cells out of sight, so it stops at the border and erases
    // nothing that the hero can see.
    const Flood outside = FloodFrom(graph_, rim, isOutOfSight);
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (outside.steps[cell] != kUnreached) tiles_[cell].reset();
    }
}

}  // namespace emberlore::areas
