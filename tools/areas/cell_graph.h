#pragma once

#include <functional>
#include <limits>
#include <vector>

namespace emberlore::areas {

// The neighbours of each cell, with the cells numbered from 0.
using CellGraph = std::vector<std::vector<int>>;
using CellTest = std::function<bool(int cell)>;

inline constexpr int kUnreached = std::numeric_limits<int>::max();

// What a flood from some source cells found, by cell.
struct Flood {
    std::vector<int> steps;   // from the nearest source, or kUnreached
    std::vector<int> source;  // that source's position in the list, or -1
};

// Spreads from the sources into every cell that can be entered, for at most maxSteps.
Flood FloodFrom(const CellGraph& graph, const std::vector<int>& sources, const CellTest& canEnter,
                int maxSteps = kUnreached);

inline bool AnyCell(int /*cell*/) {
    return true;
}

}  // namespace emberlore::areas
