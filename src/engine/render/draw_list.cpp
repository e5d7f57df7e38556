/*
 * Collects a frame as quads and meshes in screen space. After Reset, SetObject and PushClip set
 * state that each recorded item copies, so later changes do not touch items already added.
 * Rectangles, sprites and slices end in AddRegion, while meshes append to a shared vertex array
 * and their items hold a range of it. Shows decides what is left out.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <stdexcept>

#include "engine/core/game_object.h"

namespace engine {

namespace {

// Where the three slices along one axis begin and end.
std::array<float, 4> SliceEdges(float start, float length, float firstBorder, float lastBorder) {
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

// Wanting 20 with room for 10 gives 0.5. An axis without borders wants 0 and stays at 1, with no
// division.
float ShareThatFits(float wanted, float room) {
    return wanted > room ? room / wanted : 1.0f;
}

// An object counts as within itself, and an item without an object is within nothing.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    while (object && object != &ancestor) object = object->parent();
    return object != nullptr;
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, Color background) {
    screenSize_ = screenSize;
    background_ = background;
    object_ = nullptr;
    // The screen is the base that later pushes narrow, and any push left from before is dropped.
    // PopClip must not remove it, since clip() reads the last entry.
    clips_.assign(1, Rect::Between({}, screenSize));
    items_.clear();
    vertices_.clear();
}

void DrawList::PushClip(Rect screenRect) {
    // Rounding the edges rather than the size lets neighbours that share an edge at 10.4 both meet
    // at 10, without a gap.
    const Rect whole = Rect::Between({std::round(screenRect.x), std::round(screenRect.y)},
                                     {std::round(screenRect.xMax()), std::round(screenRect.yMax())});
    clips_.push_back(clip().Intersection(whole));
}

bool DrawList::Shows(Rect bounds, Color color) const {
    // An infinite or NaN far edge makes the sum not finite, so such bounds are dropped.
    return color.a > 0.0f && std::isfinite(bounds.xMax() + bounds.yMax()) && bounds.Overlaps(clip());
}

void DrawList::AddRect(const Affine& toScreen, Rect rect, Color color) {
    AddRegion(toScreen, rect, nullptr, {}, color);
}

void DrawList::AddSprite(const Affine& toScreen, Rect rect, const Sprite& sprite, Color color) {
    AddRegion(toScreen, rect, sprite.texture.get(), sprite.rect, color);
}

void DrawList::AddRegion(const Affine& toScreen, Rect rect, const Texture* texture, Rect region,
                         Color color) {
    const Rect bounds = toScreen.Bounds(rect);
    if (!Shows(bounds, color)) return;
    items_.push_back({object_, texture, region, color, bounds, clip(), toScreen * Affine::Onto(rect)});
}

void DrawList::AddSliced(const Affine& toScreen, Rect rect, const Sprite& sprite, float unitsPerPixel,
                         Color color) {
    if (rect.IsEmpty() || !Shows(toScreen.Bounds(rect), color)) return;
    const SpriteBorder& border = sprite.border;
    if (border == SpriteBorder{}) return AddSprite(toScreen, rect, sprite, color);
    // One factor serves both axes, so corners keep their proportions. With ample height, borders
    // of 10 and 10 pixels at 1 unit each in a width of 10 get a scale of 0.5: 5 units a side and
    // no middle.
    const float scale =
        unitsPerPixel * std::min(ShareThatFits((border.left + border.right) * unitsPerPixel, rect.width),
                                 ShareThatFits((border.bottom + border.top) * unitsPerPixel, rect.height));
    const auto xs = SliceEdges(rect.x, rect.width, border.left * scale, border.right * scale);
    const auto ys = SliceEdges(rect.y, rect.height, border.bottom * scale, border.top * scale);
    const auto us = SliceEdges(sprite.rect.x, sprite.rect.width, border.left, border.right);
    const auto vs = SliceEdges(sprite.rect.y, sprite.rect.height, border.top, border.bottom);
    // AddRegion may leave slices out, so the new items are found from this index rather than by
    // counting nine.
    const size_t first = items_.size();
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Texture rows run down while screen rows run up, so row 0, the bottom one, takes
            // vs[2] to vs[3].
            AddRegion(toScreen, Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                      sprite.texture.get(),
                      Rect::Between({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}), color);
        }
    }
    // All slices go by the corners, or a squeezed middle would blur the outline beside it.
    const float texelsPerPixel = 1.0f / (scale * toScreen.xAxis.Length());
    for (DrawItem& slice : std::span(items_).subspan(first)) slice.texelsPerPixel = texelsPerPixel;
}

void DrawList::AddMesh(const Affine& toScreen, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices, const Sprite* sprite, Color color) {
    const auto isVertex = [&](uint16_t index) { return index < vertices.size(); };
    // Checked before anything is appended, so a throw leaves the list as it was.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
        throw std::invalid_argument("A mesh needs three indices of its own vertices for each triangle");
    }
    const size_t first = vertices_.size();
    // Indices are unrolled here: a square of 4 vertices and 6 indices stores 6 vertices, already
    // in screen space.
    for (const uint16_t index : indices) {
        vertices_.push_back({toScreen.Apply(vertices[index].position), vertices[index].uv});
    }
    const Rect bounds = BoundsOf(std::span(vertices_).subspan(first));
    if (!Shows(bounds, color)) {
        // Takes the vertices back, since no item will refer to them.
        vertices_.resize(first);
        return;
    }
    items_.push_back({.object = object_,
                      .texture = sprite ? sprite->texture.get() : nullptr,
                      .region = sprite ? sprite->rect : Rect{},
                      .color = color,
                      .bounds = bounds,
                      .clip = clip(),
                      .firstVertex = static_cast<uint32_t>(first),
                      .vertexCount = static_cast<uint32_t>(indices.size())});
}

std::vector<DrawItem> DrawList::ItemsOf(const GameObject& object) const {
    std::vector<DrawItem> found;
    for (const DrawItem& item : items_) {
        if (IsWithin(item.object, object)) found.push_back(item);
    }
    return found;
}

Rect BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const auto& [position, uv] : vertices) {
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    }
    return Rect::Between(min, max);
}

}  // namespace engine
