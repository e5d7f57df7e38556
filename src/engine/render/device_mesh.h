#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct DeviceVertex {
    Vec2 position;  // screen pixels from the top left
    Vec2 texel;     // pixels of the chosen mip level from the top left
};

// A draw item in the terms of a device. The window and the software renderer both draw from this, which is
// what keeps their pictures alike.
struct DeviceMesh {
    void Assign(const DrawList& list, const DrawItem& item);

    std::vector<DeviceVertex> vertices;
    size_t cornersPerPolygon = 0;  // 4 for a quad, 3 for triangles
    int mipLevel = 0;
    Rect clip;           // from the top left
    uint32_t color = 0;  // as a bitmap's pixel
};

uint32_t ToPixel(Color color);

}  // namespace engine
