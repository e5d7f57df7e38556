/*
 * Keeps each joined renderer findable by the cells its world bounds touch. Joining or marking only
 * queues a renderer; PlaceStale, run at the start of a query, works the queue off and lists each
 * in cells, in the wide list or, with empty bounds, nowhere. The placement inside the renderer
 * mirrors these lists, so both must change together. Leave has to run before a renderer goes away,
 * since the lists hold plain pointers.
 */
#include "engine/render/renderer_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Removes in constant time by moving the last member into the gap and correcting that member's
// index, so order is not kept. A renderer that is not listed has kNowhere, which is past any size,
// and nothing happens.
void RendererGrid::TakeOut(std::vector<Renderer*>& list, Renderer& renderer, size_t Placement::*at) {
    const size_t index = std::exchange(renderer.placement_.*at, Placement::kNowhere);
    if (index >= list.size() || list[index] != &renderer) return;
    list[index] = list.back();
    list.pop_back();
    if (index < list.size()) list[index]->placement_.*at = index;
}

void RendererGrid::PutIn(std::vector<Renderer*>& list, Renderer& renderer, size_t Placement::*at) {
    if (renderer.placement_.*at != Placement::kNowhere) return;
    renderer.placement_.*at = list.size();
    list.push_back(&renderer);
}

void RendererGrid::Join(Renderer& renderer) {
    Placement& placement = renderer.placement_;
    placement.joined = true;
    PutIn(stale_, renderer, &Placement::staleAt);
    if (placement.everyFrame) PutIn(everyFrame_, renderer, &Placement::everyFrameAt);
}

void RendererGrid::Leave(Renderer& renderer) {
    Unlist(renderer);
    TakeOut(stale_, renderer, &Placement::staleAt);
    TakeOut(everyFrame_, renderer, &Placement::everyFrameAt);
    renderer.placement_.joined = false;
}

void RendererGrid::MarkStale(Renderer& renderer) {
    if (renderer.placement_.joined) PutIn(stale_, renderer, &Placement::staleAt);
}

// With cells of 4 units, an area from x = 4 to 8 gives floor(3.96 / 4) = 0 and floor(8.04 / 4) =
// 2, so cells 0 to 2.
bool RendererGrid::CellsAround(Rect area, CellRange& range) {
    // Bounds reached through the camera and through the cells round a little differently: a hundredth of a
    // cell more on each side holds anything that touches the area.
    constexpr float kSlack = kCellSize / 100.0f;
    // Also keeps right - left below 2e9, so Place can subtract the edges without overflow.
    constexpr float kFarthest = 1.0e9f;  // cells, well within int
    const float left = std::floor((area.x - kSlack) / kCellSize);
    const float bottom = std::floor((area.y - kSlack) / kCellSize);
    const float right = std::floor((area.xMax() + kSlack) / kCellSize);
    const float top = std::floor((area.yMax() + kSlack) / kCellSize);
    for (const float edge : {left, bottom, right, top}) {
        if (!(std::abs(edge) < kFarthest)) return false;  // also NaN
    }
    range = {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right),
             static_cast<int>(top)};
    return true;
}

void RendererGrid::PlaceStale() {
    for (Renderer* renderer : everyFrame_) {
        if (renderer->BoundsInputsChanged()) PutIn(stale_, *renderer, &Placement::staleAt);
    }
    // Placing reads the world map, which may tell a renderer that is already placed; the list is taken first.
    std::vector<Renderer*> stale;
    stale.swap(stale_);
    // Cleared before any placing, so that a renderer marked meanwhile enters the new stale_ and is
    // placed at the next query.
    for (Renderer* renderer : stale) renderer->placement_.staleAt = Placement::kNowhere;
    for (Renderer* renderer : stale) Place(*renderer);
    stale.clear();
    if (stale_.empty()) stale_.swap(stale);  // keeps the capacity for the next frame
}

void RendererGrid::Place(Renderer& renderer) {
    Placement& placement = renderer.placement_;
    placement.localBounds = renderer.LocalBounds();
    if (placement.localBounds.IsEmpty()) {
        Unlist(renderer);
        return;
    }
    const Rect world = renderer.transform().LocalToWorld().Bounds(placement.localBounds);
    CellRange range;
    // Cells 0 to 15 still fit; 0 to 16 go to the wide list.
    const bool fits = CellsAround(world, range) && range.right - range.left < kMostCellsAcross &&
                      range.top - range.bottom < kMostCellsAcross;
    if (!fits) {
        if (placement.wideAt != Placement::kNowhere) return;
        Unlist(renderer);
        PutIn(wide_, renderer, &Placement::wideAt);
        return;
    }
    // Small moves within the same cells end here; localBounds is already renewed above.
    if (placement.wideAt == Placement::kNowhere && range.left == placement.left &&
        range.bottom == placement.bottom && range.right == placement.right && range.top == placement.top) {
        return;
    }
    // Must come before the new range is stored, as Unlist finds the old cells by the stored one.
    Unlist(renderer);
    placement.left = range.left;
    placement.bottom = range.bottom;
    placement.right = range.right;
    placement.top = range.top;
    for (int y = range.bottom; y <= range.top; ++y) {
        for (int x = range.left; x <= range.right; ++x) cells_[Key(x, y)].push_back(&renderer);
    }
}

void RendererGrid::Unlist(Renderer& renderer) {
    Placement& placement = renderer.placement_;
    TakeOut(wide_, renderer, &Placement::wideAt);
    for (int y = placement.bottom; y <= placement.top; ++y) {
        for (int x = placement.left; x <= placement.right; ++x) {
            const auto cell = cells_.find(Key(x, y));
            if (cell == cells_.end()) continue;
            std::vector<Renderer*>& members = cell->second;
            if (const auto it = std::ranges::find(members, &renderer); it != members.end()) {
                *it = members.back();
                members.pop_back();
            }
            // Dropping empty cells keeps cells_.size() the number of occupied ones, which
            // ForEachNear weighs against the cells of its area.
            if (members.empty()) cells_.erase(cell);
        }
    }
    // The empty range makes a second Unlist pass over no cells.
    placement.left = placement.bottom = 0;
    placement.right = placement.top = -1;
}

}  // namespace engine
