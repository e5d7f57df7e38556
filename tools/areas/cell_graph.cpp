/*
 * A breadth-first search: cells enter a queue in order of distance, so the first visit to a cell
 * already gives its fewest steps.
 */
#include "areas/cell_graph.h"

namespace emberlore::areas {

Flood FloodFrom(const CellGraph& graph, const std::vector<int>& sources, const CellTest& canEnter,
                int maxSteps) {
    Flood flood{std::vector(graph.size(), kUnreached), std::vector(graph.size(), -1)};
    std::vector<int> queue;
    for (int cell : sources) {
        flood.steps[cell] = 0;
        flood.source[cell] = static_cast<int>(queue.size());
        queue.push_back(cell);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        // The cells behind this one in the queue are at least as far, so none of them could spread
        // either.
        if (flood.steps[cell] == maxSteps) break;
        for (int neighbour : graph[cell]) {
            if (flood.steps[neighbour] != kUnreached || !canEnter(neighbour)) continue;
            flood.steps[neighbour] = flood.steps[cell] + 1;
            flood.source[neighbour] = flood.source[cell];
            queue.push_back(neighbour);
        }
    }
    return flood;
}

}  // namespace emberlore::areas
