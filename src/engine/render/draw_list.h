#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/affine.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

struct Vertex {
    Vec2 position;
    Vec2 uv;  // 0..1 within the sprite, from the bottom left
};

Rect BoundsOf(std::span<const Vertex> vertices);

// One quad or one mesh of a frame. Its pointers are good until the engine's next step.
struct DrawItem {
    const GameObject* object = nullptr;  // what drew it
    const Texture* texture = nullptr;    // null: a flat colour
    Rect region;                         // of the texture, in its pixels from the top left
    Color color;
    Rect bounds;  // on the screen, before clipping
    Rect clip;    // in whole pixels
    // A quad is the unit square under this map; a mesh is a run of the list's vertices, three a triangle.
    Affine quad;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // How far the texture counts as shrunk when its mip level is chosen; 0 to go by the item's own shape.
    float texelsPerPixel = 0.0f;

    bool IsMesh() const { return vertexCount > 0; }
};

// What a frame shows, back to front, in screen pixels with the origin at the bottom left. What would leave no
// trace (transparent, flat, off screen or clipped away) is not recorded.
class DrawList {
public:
    // Starts a new frame, keeping the memory of the last.
    void Reset(Vec2 screenSize, Color background);

    // Names the object that the items added from now on belong to.
    void SetObject(const GameObject* object) { object_ = object; }
    // Until the matching PopClip, draws only where this rectangle and all pushed before it overlap.
    void PushClip(Rect screenRect);
    void PopClip() { clips_.pop_back(); }
    Rect clip() const { return clips_.back(); }

    // In all of these, toScreen takes the rectangle or the vertices to the screen.
    void AddRect(const Affine& toScreen, Rect rect, Color color);
    void AddSprite(const Affine& toScreen, Rect rect, const Sprite& sprite, Color color);
    void AddRegion(const Affine& toScreen, Rect rect, const Texture* texture, Rect region, Color color);
    // Stretches the middle of the sprite and keeps its borders, each texture pixel of them unitsPerPixel
    // wide. Borders that do not fit shrink together.
    void AddSliced(const Affine& toScreen, Rect rect, const Sprite& sprite, float unitsPerPixel, Color color);
    // Three indices make a triangle. Without a sprite the mesh has a flat colour.
    void AddMesh(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                 const Sprite* sprite, Color color);

    Vec2 screenSize() const { return screenSize_; }
    Color background() const { return background_; }
    const std::vector<DrawItem>& items() const { return items_; }
    std::span<const Vertex> VerticesOf(const DrawItem& mesh) const {
        return std::span(vertices_).subspan(mesh.firstVertex, mesh.vertexCount);
    }
    // The items drawn by an object or by its descendants.
    std::vector<DrawItem> ItemsOf(const GameObject& object) const;

private:
    bool Shows(Rect bounds, Color color) const;

    Vec2 screenSize_;
    Color background_;
    const GameObject* object_ = nullptr;
    std::vector<Rect> clips_{Rect{}};
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
