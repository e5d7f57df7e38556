#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {

// The rectangle Flip().Bounds gives, without making the map: every renderer of a map asks this each frame.
Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect rect = UnflippedRect();
    const Vec2 center = rect.center();
    return Rect::Around({flipX ? -center.x : center.x, flipY ? -center.y : center.y},
                        {std::abs(rect.width), std::abs(rect.height)});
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
