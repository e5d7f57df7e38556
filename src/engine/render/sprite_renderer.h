#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite with its pivot on the object's position.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(BoundsNotice::Told) {}

    BoundsField<SpritePtr> sprite{*this};  // may be null: draws nothing
    BoundsField<bool> flipX{*this, false};
    BoundsField<bool> flipY{*this, false};
    // In world units. When set, the sprite is stretched to it, all but its borders.
    BoundsField<std::optional<Vec2>> size{*this};

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& localToScreen) override;

private:
    Rect UnflippedRect() const { return sprite->AroundPivot(size ? *size : sprite->SizeInUnits()); }
    Affine Flip() const { return Affine::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}); }
};

}  // namespace engine
