/*
 * Lays out a view in two layers: a scenery canvas with the area's pictures, set behind the world,
 * and the titled sheet, which is returned.
 */
#include "frame/views/view_frame.h"

#include "frame/views/area_pictures.h"

namespace emberlore {

namespace {
constexpr float kForegroundHeight = 180.0f;
constexpr float kTitleHeight = 100.0f;
constexpr float kRuleHeight = 4.0f;
}  // namespace

Box BuildViewFrame(engine::GameObject& root, const Caption& title, engine::Vec2 sheetSize, float margin) {
    const Box canvas = Box(root).Add<engine::ui::Canvas>();
    const auto scenery = canvas.Canvas("Scenery");
    scenery->behindWorld = true;
    scenery.Backdrop("Background").Add<BackgroundLoader>();
    scenery.Skin("Foreground", {}).Dock(anchor::kBottom, kForegroundHeight).Add<ForegroundLoader>();

    // Half the margin centres the sheet in what is left: a margin of 168 shifts it 84 to the left.
    const Box sheet = canvas.Panel("Sheet").At(anchor::kCenter, {-margin / 2, 0}, sheetSize);
    const Box heading =
        sheet.Title("Title", title).Dock(anchor::kTop, kTitleHeight, Insets::All(theme::kPanelPadding));
    heading.Skin("Rule", {}).Dock(anchor::kBottom, kRuleHeight).Tint(palette::kOldParchment);
    return sheet;
}

}  // namespace emberlore
