#include "engine/render/device_mesh.h"

namespace engine {

namespace {

// Bilinear filtering stays smooth up to about this many texels a pixel.
constexpr float kMostTexelsPerPixel = 1.6f;
// As on a graphics card, so that edges which should meet do, whatever the rounding on the way there.
constexpr float kSubpixelGrid = 256.0f;

// Along the edge where the texture is shrunk most.
float TexelsPerPixel(const std::vector<DeviceVertex>& v) {
    const auto along = [&](size_t from, size_t to) {
        return Vec2::Distance(v[from].texel, v[to].texel) /
               std::max(Vec2::Distance(v[from].position, v[to].position), 1.0f / kSubpixelGrid);
    };
    return std::max(along(0, 1), along(1, 2));
}

}  // namespace

void DeviceMesh::Assign(const DrawList& list, const DrawItem& item) {
    const float screenHeight = list.screenSize().y;
    const Rect region = item.region;
    const auto add = [&](Vec2 position, Vec2 uv) {
        const Vec2 fine = Vec2{position.x, screenHeight - position.y} * kSubpixelGrid;
        vertices.push_back({Vec2{std::rint(fine.x), std::rint(fine.y)} / kSubpixelGrid,
                            {region.x + uv.x * region.width, region.yMax() - uv.y * region.height}});
    };
    vertices.clear();
    if (item.IsMesh()) {
        for (const Vertex& vertex : list.VerticesOf(item)) add(vertex.position, vertex.uv);
    } else {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            add(item.quad.Apply(corner), corner);
    }
    cornersPerPolygon = item.IsMesh() ? 3 : 4;
    clip = {item.clip.x, screenHeight - item.clip.yMax(), item.clip.width, item.clip.height};
    color = ToPixel(item.color);

    const float density = item.texelsPerPixel > 0.0f ? item.texelsPerPixel : TexelsPerPixel(vertices);
    float shrink = 1.0f;
    for (mipLevel = 0; density * shrink > kMostTexelsPerPixel && mipLevel + 1 < Texture::kMipLevels;
         ++mipLevel) {
        shrink /= 2.0f;
    }
    for (DeviceVertex& vertex : vertices) vertex.texel = vertex.texel * shrink;
}

uint32_t ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    const auto channel = [alpha](float value) {
        return static_cast<uint32_t>(Clamp01(value) * alpha * 255.0f + 0.5f);
    };
    return channel(1.0f) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

}  // namespace engine
