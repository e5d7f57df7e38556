/*
 * Fills the space beside a 16:9 picture with four image strips, one for each screen edge.
 * BuildFillers creates them with no width and notes which ones lie along the top or bottom; each
 * strip's Start then measures the screen through FreeStrip and sets its own width and border
 * scale.
 */
#include "frame/widgets/placeholder_scaler.h"

#include <algorithm>

#include "art/ui_pictures.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace ui = engine::ui;

void PlaceholderScaler::BuildFillers(engine::GameObject& parent) {
    struct Edge {
        const char* name;
        engine::Vec2 anchorPoint;
        float rotation;  // turns the filler's right side towards the middle
    };
    constexpr Edge kEdges[] = {{"FillerLeft", anchor::kLeft, 0},
                               {"FillerBottom", anchor::kBottom, 90},
                               {"FillerRight", anchor::kRight, 180},
                               {"FillerTop", anchor::kTop, 270}};
    for (const Edge& edge : kEdges) {
        // A strip is only free along edges that have the length of the reference screen's.
        const bool horizontal = edge.anchorPoint.x == anchor::kCenter.x;
        const engine::Vec2 reference = ui::Canvas::kReferenceResolution;
        const auto filler = Box(parent).Skin(edge.name, ui_pictures::kSideFiller);
        filler.At(edge.anchorPoint, {}, {0, horizontal ? reference.x : reference.y});
        // The filler turns about its left side, which sits on the anchor, so the outer side stays
        // on the screen edge at every rotation.
        filler.rect().pivot = anchor::kLeft;
        filler->transform().SetLocalRotation(edge.rotation);
        filler.Add<PlaceholderScaler>()->isHorizontal = horizontal;
    }
}

float PlaceholderScaler::FreeStrip() const {
    const engine::Vec2 screen = engine::Input::Current().screenSize();
    const auto width = static_cast<float>(defaultWidth);
    const auto height = static_cast<float>(defaultHeight);
    // A 2400x1080 screen leaves 2400 / 1080 * 1080 - 1920 = 480, so 240 at the left and right; the
    // top and bottom come out negative and are clamped to 0.
    const float free =
        isHorizontal ? screen.y / screen.x * width - height : screen.x / screen.y * height - width;
    return std::max(0.0f, free * 0.5f);
}

void PlaceholderScaler::Start() {
    const float size = FreeStrip();
    ui::RectTransform::Of(gameObject()).SetSize(ui::Axis::Horizontal, size);

    auto* image = GetComponent<ui::Image>();
    const float scaling = isHorizontal ? scalingHorizontal : scalingVertical;
    const auto usual = static_cast<float>(defaultValue);
    // At a size of 240 the vertical value is 2.35 * 120 / 240 = 1.175.
    image->pixelsPerUnitMultiplier = size > usual ? scaling * usual / size : scaling;
    if (size > maxValue) image->color = engine::Color::Black();
}

}  // namespace emberlore
