#pragma once

#include <optional>
#include <vector>

#include "areas/area_plan.h"
#include "areas/cell_graph.h"

namespace emberlore::areas {

// The tiles of an area, shaped from its plan. Cells are numbered as in a map template.
//
// All of it is integer arithmetic on the plan and on each cell's own place, so every machine makes the same
// map and a change in one corner of a plan leaves the tiles elsewhere alone.
class Terrain {
public:
    // Throws std::out_of_range for a plan with a line or place off its grid.
    explicit Terrain(const AreaPlan& plan);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int CellCount() const { return columns_ * rows_; }
    const CellGraph& graph() const { return graph_; }

    int CellAt(Spot spot) const;
    std::vector<int> CellsAt(const std::vector<Spot>& spots) const;
    // Nothing for a gap.
    std::optional<TileKind> TileAt(int cell) const { return tiles_[cell]; }
    bool IsWalkable(int cell) const;
    // The walkable cells, or those of them that pass the test.
    std::vector<int> WalkableCells(const CellTest& test = AnyCell) const;
    Flood WalkFrom(const std::vector<int>& sources) const;
    // As the crow flies, in half cells.
    int SquaredDistance(int cell, Spot spot) const;

    // Each decision has dice of its own, so that they do not all fall together.
    enum class Dice { edge, bend, patch, decoration, scatter, enemy };
    // From 0 to 99, fixed for the cell.
    int Roll(int cell, Dice dice) const;

private:
    Spot SpotOf(int cell) const;
    bool IsInsidePlan(int cell) const;
    // Like Roll, but neighbours get similar values, gathered around 50.
    int SmoothRoll(int cell, Dice dice) const;

    void LinkCells();
    void PaintRegion(const Region& region);
    void ScatterObstacles();
    int StepTowards(int cell, Spot from, Spot to) const;
    void PaintLine(const Line& line);
    void PaintLineCell(int cell, TileKind kind);
    void PaintPlaces(const AreaPlan& plan);
    void FillUnreachable(int entry);
    void VaryTiles();
    void TrimBorder();

    MapLevel area_;
    int width_;
    int height_;
    int columns_;
    int rows_;
    CellGraph graph_;
    std::vector<std::optional<TileKind>> tiles_;
};

}  // namespace emberlore::areas
