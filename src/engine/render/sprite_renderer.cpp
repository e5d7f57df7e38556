#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    return sprite ? Flip().Bounds(UnflippedRect()) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& localToScreen) {
    if (!sprite) return;
    if (size) {
        list.AddSliced(localToScreen * Flip(), UnflippedRect(), *sprite, 1.0f / sprite->pixelsPerUnit, color);
    } else {
        list.AddSprite(localToScreen * Flip(), UnflippedRect(), *sprite, color);
    }
}

}  // namespace engine
