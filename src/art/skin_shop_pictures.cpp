/*
 * Paints the parts of a skin's tile and the emblem of the unlock popup, and registers them under
 * their paths. The three tile parts are laid out from the painter's size and registered as sliced
 * squares, while the emblem has fixed coordinates and its own frame.
 */
#include "art/skin_shop_pictures.h"

#include "art/drawing.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

constexpr float kBold = 5.0f;

void TileFrame(Painter& p) {
    const Vec2 size = p.size();
    // Inset plus corner radius, here 4 + 18 = 22, has to stay below the slice border of 28, or the
    // rounding would reach into the parts that stretch.
    Inked(p, Path::Rectangle({4, 4, size.x - 8, size.y - 8}, 18), Lit(palette::kParchment, 0.1f), 4);
    p.Stroke(Path::Rectangle({13, 13, size.x - 26, size.y - 26}, 12), palette::kOldParchment, 3);
}

// Lighter at the top, so the tint reads as lit from above; the rim stays dark in any tint.
void PreviewGround(Painter& p) {
    const Vec2 size = p.size();
    const Rect ground{6, 6, size.x - 12, size.y - 12};
    Inked(p, Path::Rectangle(ground, 20),
          Vertical(ground.y, ground.y + ground.height, Color::White(), Color::Hex(0xB8B8B8)), 4);
    p.Fill(Path::Ellipse({size.x / 2, size.y * 0.8f}, {size.x * 0.3f, size.y * 0.06f}),
           palette::kInk.WithAlpha(0.25f));
}

void PreviewMask(Painter& p) {
    const Vec2 size = p.size();
    // Begins at 10, inside the rim of PreviewGround, whose stroke of 4 around 6 ends at 8, so a
    // masked figure leaves the rim visible.
    p.Fill(Path::Rectangle({10, 10, size.x - 20, size.y - 20}, 16), Color::White());
}

// A heater shield with a chief and a rim of studs; white so that it takes the rarity's colour.
void Wappen(Painter& p) {
    const Path shield = Path()
                            .MoveTo({-150, -170})
                            .LineTo({150, -170})
                            .CubicTo({160, 40}, {90, 130}, {0, 190})
                            .CubicTo({-90, 130}, {-160, 40}, {-150, -170})
                            .Close();
    Inked(p, shield, Vertical(-170, 190, Color::White(), Color::Hex(0xBDBDBD)), kBold * 1.6f);
    p.Fill(Path::Rectangle({-150, -170, 300, 70}), Color::Hex(0x8A8A8A).WithAlpha(0.55f));
    p.Stroke(Path::Line({-150, -100}, {150, -100}), palette::kInk, kBold);
    for (const float x : {-110.0f, -55.0f, 0.0f, 55.0f, 110.0f})
        Form(p, Path::Circle({x, -135}, 11), palette::kGold, 3);
    BothSides(p, [&] {
        p.Fill(Path()
                   .MoveTo({120, -90})
                   .CubicTo({126, 30}, {80, 100}, {10, 150})
                   .LineTo({10, 130})
                   .CubicTo({70, 90}, {108, 30}, {104, -90})
                   .Close(),
               Color::White().WithAlpha(0.35f));
    });
}

}  // namespace

void RegisterSkinShopPictures() {
    engine::PictureLibrary& pictures = engine::Pictures();
    pictures.Register(skin_shop_pictures::kTileFrame, SlicedSquare(96, 28, TileFrame));
    pictures.Register(skin_shop_pictures::kPreviewGround, SlicedSquare(96, 28, PreviewGround));
    pictures.Register(skin_shop_pictures::kPreviewMask, SlicedSquare(96, 28, PreviewMask));
    // The frame leaves 30 units above the shield and 20 below its tip, enough for the outline of
    // 8.
    pictures.Register(skin_shop_pictures::kWappen, Framed({-180, -200, 360, 410}, Wappen));
}

}  // namespace emberlore::art
