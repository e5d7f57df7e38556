#pragma once

#include <array>
#include <string_view>

namespace emberlore {

// The six directions from a cell: top, bottom, upper left, lower left, upper right, lower right.
enum class NeighbourPosition { t, b, uL, lL, uR, lR };

inline constexpr std::array<NeighbourPosition, 6> kNeighbourPositions = {
    NeighbourPosition::t,  NeighbourPosition::b,  NeighbourPosition::uL,
    NeighbourPosition::lL, NeighbourPosition::uR, NeighbourPosition::lR};

constexpr std::array<std::string_view, 6> JsonNames(NeighbourPosition) {
    return {"t", "b", "uL", "lL", "uR", "lR"};
}

// A place on the map's grid. Rows are half rows: the cells above and below lie two rows away, and odd rows
// are shifted half a column to the right. The hull around a map has negative rows and columns.
struct GridPosition {
    int row = 0;
    int column = 0;

    constexpr GridPosition Neighbour(NeighbourPosition direction) const {
        const int right = column + (row & 1);
        const int left = right - 1;
        switch (direction) {
            case NeighbourPosition::t: return {row - 2, column};
            case NeighbourPosition::b: return {row + 2, column};
            case NeighbourPosition::uL: return {row - 1, left};
            case NeighbourPosition::lL: return {row + 1, left};
            case NeighbourPosition::uR: return {row - 1, right};
            case NeighbourPosition::lR: return {row + 1, right};
        }
        return *this;
    }

    // The direction back: a cell lies in the opposite direction as seen from its neighbour.
    static constexpr NeighbourPosition Opposite(NeighbourPosition direction) {
        switch (direction) {
            case NeighbourPosition::t: return NeighbourPosition::b;
            case NeighbourPosition::b: return NeighbourPosition::t;
            case NeighbourPosition::uL: return NeighbourPosition::lR;
            case NeighbourPosition::lL: return NeighbourPosition::uR;
            case NeighbourPosition::uR: return NeighbourPosition::lL;
            case NeighbourPosition::lR: return NeighbourPosition::uL;
        }
        return direction;
    }

    constexpr bool operator==(const GridPosition&) const = default;
};

}  // namespace emberlore
