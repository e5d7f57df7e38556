/*
 * Draws the two square pictures of the tutorials and registers them with fixed pixel sizes. The
 * narrator is an ordinary folk figure that is sketched, measured and then scaled to fit, whereas
 * the pointer is a single polygon laid out in fractions of its side.
 */
#include "art/tutorial_pictures.h"

#include <algorithm>

#include "art/drawing.h"
#include "art/figures/figure_art.h"
#include "art/figures/folk.h"
#include "art/figures/skin_replacer.h"
#include "art/palette.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

using namespace figure_art;

constexpr int kNarratorSide = 320;
constexpr int kPointerSide = 128;

// The whole figure, standing, fitted into the square.
void NarratorFigure(Painter& p) {
    Sketch sketch{.shape = FigureShape::Human};
    DrawFolk(sketch, Narrator());
    const std::vector<BodyPart> parts = PartsBackToFront(CombatSkin::noVariant);
    Rect all;
    for (const BodyPart part : parts) {
        const Rect extent = sketch[part].Extent(false);
        // An empty extent has to be left out, since it would stretch the box towards a place where
        // nothing is painted. Below, an empty box means that no part has been measured yet.
        if (extent.IsEmpty()) continue;
        all = all.IsEmpty() ? extent
                            : Rect::Between({std::min(all.x, extent.x), std::min(all.y, extent.y)},
                                            {std::max(all.xMax(), extent.xMax()), std::max(all.yMax(), extent.yMax())});
    }
    if (all.IsEmpty()) return;
    // Adds 4 percent, so about 6 of the 320 pixels stay free at either end of the longer
    // dimension.
    const float side = std::max(all.width, all.height) * 1.04f;
    const float scale = static_cast<float>(kNarratorSide) / side;
    const Vec2 topLeft{all.center().x - side / 2, all.center().y + side / 2};
    // The figure's y axis points up and the picture's points down, hence the negative scale and
    // the top edge at centre plus half a side. A box 100 wide and 200 high with its feet at y = 0
    // gives side 208 and scale 1.54: the feet land at about 314, the head at about 6.
    p.At({-topLeft.x * scale, topLeft.y * scale}, {scale, -scale}, 0, [&] {
        for (const BodyPart part : parts) sketch[part].PaintOn(p);
    });
}

// A golden arrow pointing down, at the control beneath it.
void Pointer(Painter& p) {
    // The tip lies at 0.94 of 128, about 120, which leaves room below it for the outer half of the
    // outline.
    const float s = kPointerSide;
    const Path arrow = Path::Polygon({{0.36f * s, 0.06f * s},
                                      {0.64f * s, 0.06f * s},
                                      {0.64f * s, 0.5f * s},
                                      {0.88f * s, 0.5f * s},
                                      {0.5f * s, 0.94f * s},
                                      {0.12f * s, 0.5f * s},
                                      {0.36f * s, 0.5f * s}});
    p.Fill(arrow, palette::kGold);
    p.Stroke(arrow, palette::kInk, 5.0f);
}

}  // namespace

void RegisterTutorialPictures() {
    engine::Pictures().Register(
        tutorial_pictures::kNarrator,
        engine::Picture{.width = kNarratorSide, .height = kNarratorSide, .draw = NarratorFigure});
    engine::Pictures().Register(tutorial_pictures::kPointer,
                                engine::Picture{.width = kPointerSide, .height = kPointerSide, .draw = Pointer});
}

}  // namespace emberlore::art
