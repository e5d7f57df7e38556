#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws triangles cut from a sprite, or in a flat colour without one.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(BoundsNotice::Told) {}

    SpritePtr sprite;
    BoundsField<std::vector<Vertex>> vertices{*this};
    std::vector<uint16_t> indices;  // three a triangle

    Rect LocalBounds() const override { return BoundsOf(vertices.read()); }
    void Draw(DrawList& list, const Affine& localToScreen) override {
        list.AddMesh(localToScreen, vertices.read(), indices, sprite.get(), color);
    }
};

}  // namespace engine
