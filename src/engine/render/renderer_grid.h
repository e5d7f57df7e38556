#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The enabled renderers by where they lie in the world, so that a frame asks only those near the camera.
// Each is listed in the cells of a uniform grid that its world bounds touch; one too large for that, or
// with bounds that are not finite, is in a short list asked every time. Places are brought up to date at
// the start of each query. Reached by Service<RendererGrid>().
class RendererGrid {
public:
    // In world units: about a map cell, so that most renderers lie in one to four cells.
    static constexpr float kCellSize = 4.0f;
    // A renderer across more cells than this on either axis goes to the wide list.
    static constexpr int kMostCellsAcross = 16;

    void Join(Renderer& renderer);
    void Leave(Renderer& renderer);
    void MarkStale(Renderer& renderer);

    // Calls visit(renderer, localBounds) once for each renderer whose world bounds may overlap the area, and
    // for some near it; never misses one that overlaps. localBounds is its LocalBounds, never empty.
    template <class Visit>
    void ForEachNear(Rect area, Visit&& visit) {
        PlaceStale();
        ++query_;
        const auto offer = [&](Renderer* renderer) {
            Renderer::Placement& placement = renderer->placement_;
            if (placement.seenInQuery == query_) return;
            placement.seenInQuery = query_;
            visit(*renderer, placement.localBounds);
        };
        for (Renderer* renderer : wide_) offer(renderer);
        CellRange range;
        if (!CellsAround(area, range) || range.Count() > static_cast<double>(cells_.size())) {
            for (auto& [key, members] : cells_) {
                for (Renderer* renderer : members) offer(renderer);
            }
            return;
        }
        for (int y = range.bottom; y <= range.top; ++y) {
            for (int x = range.left; x <= range.right; ++x) {
                const auto cell = cells_.find(Key(x, y));
                if (cell == cells_.end()) continue;
                for (Renderer* renderer : cell->second) offer(renderer);
            }
        }
    }

private:
    struct CellRange {
        int left = 0, bottom = 0, right = -1, top = -1;
        double Count() const {
            return (static_cast<double>(right) - left + 1) * (static_cast<double>(top) - bottom + 1);
        }
    };

    static uint64_t Key(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    // False when the area is too far out or not finite for cell numbers.
    static bool CellsAround(Rect area, CellRange& range);

    using Placement = Renderer::Placement;
    // Lists that keep each member's index in it, at the given member of its placement.
    static void PutIn(std::vector<Renderer*>& list, Renderer& renderer, size_t Placement::*at);
    static void TakeOut(std::vector<Renderer*>& list, Renderer& renderer, size_t Placement::*at);

    void PlaceStale();
    void Place(Renderer& renderer);
    void Unlist(Renderer& renderer);

    std::unordered_map<uint64_t, std::vector<Renderer*>> cells_;
    std::vector<Renderer*> wide_;
    std::vector<Renderer*> stale_;
    std::vector<Renderer*> everyFrame_;
    uint64_t query_ = 0;
};

}  // namespace engine
