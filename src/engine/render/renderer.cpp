/*
 * Ties a renderer to the grid only while it is enabled; moving or changing bounds merely marks it,
 * and the placing waits for the next query.
 */
#include "engine/render/renderer.h"

#include "engine/render/renderer_grid.h"

namespace engine {

namespace {
struct RendererSerials {
    uint64_t last = 0;
};
}  // namespace

// Serials start at 1 and grow with each construction, which settles ties in DrawOrder.
Renderer::Renderer(BoundsNotice notice) : serial_(++Service<RendererSerials>().last) {
    placement_.everyFrame = notice == BoundsNotice::Asked;
}

void Renderer::BoundsChanged() {
    if (placement_.joined) Service<RendererGrid>().MarkStale(*this);
}

void Renderer::OnEnable() {
    membership_.Join(*this);
    transform().Watch(*this);
    Service<RendererGrid>().Join(*this);
}

void Renderer::OnDisable() {
    Service<RendererGrid>().Leave(*this);
    transform().Unwatch(*this);
    membership_.Leave();
}

void Renderer::WorldMoved() {
    BoundsChanged();
}

}  // namespace engine
