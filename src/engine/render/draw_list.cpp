#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/shape_renderer.h"

namespace engine {

Vec2 ViewTransform::WorldToScreen(Vec2 world) const {
    float scale = screenSize.y / worldHeight;
    Vec2 rel = world - cameraPosition;
    return {screenSize.x * 0.5f + rel.x * scale, screenSize.y * 0.5f + rel.y * scale};
}

Vec2 ViewTransform::ScreenToWorld(Vec2 screen) const {
    float scale = screenSize.y / worldHeight;
    return {cameraPosition.x + (screen.x - screenSize.x * 0.5f) / scale,
            cameraPosition.y + (screen.y - screenSize.y * 0.5f) / scale};
}

namespace {
void Collect(GameObject& object, const ViewTransform& view, std::vector<DrawItem>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (auto* shape : object.GetComponents<ShapeRenderer>()) {
        if (!shape->enabled()) continue;
        Vec3 pos = object.transform().position();
        Vec3 scale = object.transform().lossyScale();
        float w = std::abs(shape->size.x * scale.x), h = std::abs(shape->size.y * scale.y);
        Vec2 bottomLeft = view.WorldToScreen({pos.x - w * 0.5f, pos.y - h * 0.5f});
        Vec2 topRight = view.WorldToScreen({pos.x + w * 0.5f, pos.y + h * 0.5f});
        out.push_back({object.Path(),
                       Rect{bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y},
                       shape->color, shape->sortingOrder});
    }
    for (auto& child : object.children()) Collect(*child, view, out);
}
}  // namespace

std::vector<DrawItem> CollectDrawList(Engine& engine, const ViewTransform& view) {
    std::vector<DrawItem> out;
    if (Scene* active = engine.scenes().activeScene()) {
        for (auto& root : active->roots()) Collect(*root, view, out);
    }
    for (auto& root : engine.scenes().persistentScene().roots()) Collect(*root, view, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    return out;
}

}  // namespace engine
