#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// The opaque part of a sprite as an invisible stencil for the renderers that have a mask interaction. It
// moves and scales with its object but must not be turned.
class SpriteMask : public Component {
public:
    SpritePtr sprite;

    // The stencil as rectangles in the object's own units, so that clipping is all a backend has to know.
    const std::vector<Rect>& Shape();

private:
    void OnEnable() override { membership_.Join(*this); }
    void OnDisable() override { membership_.Leave(); }

    SpritePtr traced_;
    std::vector<Rect> shape_;
    EnabledSet<SpriteMask>::Membership membership_;
};

// Rectangles that tile the part of an area that is inside, or outside, a stencil made of rectangles.
std::vector<Rect> VisibleParts(Rect area, const std::vector<Rect>& stencil, MaskInteraction interaction);

}  // namespace engine
