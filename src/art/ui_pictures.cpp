/*
 * Paints the skins of the interface, such as panels, buttons, bars and marks, and registers them
 * under their paths. The framed skins take their measures from the painter's size through Frame
 * and TopToBottom, while the round ones and the marks use fixed coordinates that suit only the
 * side given in the table. RegisterUiPictures therefore ties each drawing to its side and border,
 * and these have to be changed together. Layers run from the outside in, each covering the middle
 * of the one before.
 */
#include "art/ui_pictures.h"

#include "art/drawing.h"
#include "art/pictures.h"
#include "engine/paint/picture_library.h"

namespace emberlore::art {
namespace {

// For nested frames, lower the radius by as much as the margin grows and their corners stay
// concentric: Panel uses 5 with 18 and then 7 with 16.
Path Frame(const Painter& p, float margin, float cornerRadius) {
    return Path::Rectangle(Inside(p, margin), cornerRadius);
}

// Spans the whole picture, not the shape it fills, so an inset shape shows only the middle part of
// the range.
Brush TopToBottom(const Painter& p, Color upper, Color lower) {
    return Vertical(0, p.size().y, upper, lower);
}

void Panel(Painter& p) {
    Inked(p, Frame(p, 5, 18), TopToBottom(p, palette::kWood, Shaded(palette::kWood, 0.35f)), 4);
    p.Stroke(Frame(p, 7, 16), palette::kCream.WithAlpha(0.22f), 2);
    const Path sheet = Frame(p, 19, 8);
    Inked(p, sheet, palette::kParchment);
    InnerShade(p, sheet, palette::kWood.WithAlpha(0.4f), 26);
    // Follows the inner shade, so that the brackets are not darkened by it. The coordinates are
    // those of the upper left corner. A bracket reaches 42 units along the edges and so stays
    // inside the border of 48 given at registration.
    InCorners(p, [&] {
        const Path bracket = Path()
                                 .MoveTo({4, 42})
                                 .LineTo({4, 18})
                                 .QuadTo({4, 4}, {18, 4})
                                 .LineTo({42, 4})
                                 .LineTo({36, 19})
                                 .QuadTo({22, 22}, {19, 36})
                                 .Close();
        Form(p, bracket, palette::kGold);
        p.Fill(Path::Circle({15, 15}, 3.5f), palette::kDarkWood);
    });
}

void WoodPanel(Painter& p) {
    const Path board = Frame(p, 4, 14);
    Inked(p, board, TopToBottom(p, Lit(palette::kDarkWood, 0.05f), Shaded(palette::kDarkWood, 0.15f)), 3.5f);
    InnerShade(p, board, palette::kNight.WithAlpha(0.5f), 22);
    p.Stroke(Frame(p, 7, 11), TopToBottom(p, Lit(palette::kWood, 0.2f), Shaded(palette::kWood, 0.2f)), 5);
    InCorners(p, [&] { Form(p, Path::Circle({19, 19}, 3.5f), palette::kGold, 1.5f); });
}

void Inset(Painter& p) {
    const Path well = Frame(p, 2, 12);
    p.Fill(well, palette::kInk.WithAlpha(0.14f));
    InnerShade(p, well, palette::kInk.WithAlpha(0.22f), 10);
    p.Stroke(well, palette::kInk.WithAlpha(0.5f), 2.5f);
}

// A raised face above a darker lip.
void Button(Painter& p) {
    constexpr float kCorner = 16;
    constexpr float kLip = 7;
    Inked(p, Frame(p, 4, kCorner), Color::Hex(0xB98A4E), 3.5f);
    Rect face = Inside(p, 4);
    // Only the height shrinks, so the lip shows at the bottom alone: at a side of 96 the base runs
    // from 4 to 92 and the face from 4 to 85.
    face.height -= kLip;
    p.Fill(Path::Rectangle(face, kCorner), TopToBottom(p, palette::kCream, Color::Hex(0xEFCD8A)));
    p.Stroke(Path::Rectangle({face.x + 3, face.y + 3, face.width - 6, face.height - 6}, kCorner - 3),
             Color::White().WithAlpha(0.55f), 2);
}

void RoundButton(Painter& p) {
    // The radii are fixed and count on a side of 192: the stars reach 85 + 8 = 93 from the centre,
    // and half their outline makes 94 of the 96 available.
    const Vec2 centre = p.size() / 2;
    Form(p, Path::Circle(centre, 90), palette::kGold, 5);
    Inked(p, Path::Circle(centre, 78),
          Brush::Radial(centre - Vec2{15, 25}, 105, palette::kWood, Shaded(palette::kDarkWood, 0.2f)), 3);
    for (float degrees = 45; degrees < 360; degrees += 90) {
        Form(p, Star(centre + Polar(degrees, 85), 8, 5.5f, 4), palette::kEmber, 2);
    }
}

void Highlight(Painter& p) {
    const Path frame = Frame(p, 12, 18);
    p.Fill(frame, palette::kEmber.WithAlpha(0.3f));
    // Six strokes, from 24 down to 9 wide, lie on top of each other, so the glow grows from 0.13
    // at its rim to about 0.57 along the line. The widest reaches 12 units outwards, just the
    // frame's margin, and would be cut off if that were smaller.
    for (float width = 24; width > 6; width -= 3) p.Stroke(frame, palette::kEmber.WithAlpha(0.13f), width);
    p.Stroke(frame, palette::kGold, 5);
    p.Stroke(frame, palette::kCream, 1.5f);
}

void Badge(Painter& p) {
    Inked(p, Frame(p, 3, 22), palette::kCream);
    p.Fill(Frame(p, 6, 19), TopToBottom(p, Lit(palette::kRed, 0.12f), Shaded(palette::kRed, 0.2f)));
}

void BarFrame(Painter& p) {
    Inked(p, Frame(p, 2.5f, 9), TopToBottom(p, palette::kGold, palette::kWood));
    // The dark recess leaves a gold rim about 4.5 units wide.
    Inked(p, Frame(p, 7, 3), TopToBottom(p, palette::kNight, palette::kDarkWood), 1.5f);
}

void BarFill(Painter& p) {
    // Pure greys give light and shade without a hue, brightest a fifth of the way down. No margin
    // is left, so the fill reaches all four edges.
    p.FillAll(Brush::Linear({}, {0, p.size().y},
                            {{0, Color::Hex(0xE4E4E4)},
                             {0.2f, Color::White()},
                             {0.5f, Color::Hex(0xE8E8E8)},
                             {1, Color::Hex(0xA8A8A8)}}));
}

void ScrollTrack(Painter& p) {
    p.Fill(Frame(p, 3, 9), palette::kInk.WithAlpha(0.35f));
}

void ScrollHandle(Painter& p) {
    // The gradient runs across the handle, which keeps it unchanged however long the handle is
    // drawn.
    Inked(p, Frame(p, 3, 8), Brush::Linear({}, {p.size().x, 0}, palette::kGold, palette::kEmber));
}

// Upright boards, so that the picture can be stretched to any height.
void SideFiller(Painter& p) {
    const Vec2 size = p.size();
    const auto upright = [&](float x) { return Path::Line({x, 0}, {x, size.y}); };
    p.FillAll(Shaded(palette::kDarkWood, 0.25f));
    // A fixed seed gives the same grain each time the picture is painted.
    Scatter scatter(3);
    for (int i = 0; i < 40; ++i) {
        const Path grain = upright(scatter.Between(0, size.x));
        p.Stroke(grain, (i % 2 == 0 ? palette::kWood : palette::kNight).WithAlpha(0.1f),
                 scatter.Between(1, 7));
    }
    for (const float third : {1.0f, 2.0f}) p.Stroke(upright(size.x * third / 3), palette::kNight, 3);
    // At a width of 240 the rods stand at 8 and 232, within the side borders of 20, while the
    // seams above fall at 80 and 160.
    for (const float x : {8.0f, size.x - 8}) Rod(p, upright(x), palette::kWood, 8, 4);
}

void ToggleBox(Painter& p) {
    Form(p, Frame(p, 4, 14), palette::kWood, 3.5f);
    Inked(p, Frame(p, 13, 7), TopToBottom(p, palette::kOldParchment, palette::kCream), 2);
}

void DropDownArrow(Painter& p) {
    Form(p, Path::Polygon({{12, 20}, {52, 20}, {32, 48}}), palette::kEmber, 4);
}

void Spinner(Painter& p) {
    constexpr int kEmbers = 10;
    for (int i = 1; i <= kEmbers; ++i) {
        // Runs from 0.1 to 1 and sets angle, size and colour together: the first ember lies at 36
        // degrees with radius 7.2, the last at 360 with radius 18. The largest thus ends up next
        // to the smallest, which gives the ring a direction.
        const float heat = static_cast<float>(i) / kEmbers;
        const Path ember = Path::Circle(p.size() / 2 + Polar(360 * heat, 70), 6 + 12 * heat);
        Form(p, ember, Color::Mix(palette::kRed, palette::kGold, heat), 3.5f);
    }
}

void CheckMark(Painter& p) {
    Rod(p, Path::Polyline({{34, 104}, {76, 148}, {158, 44}}),
        TopToBottom(p, Lit(palette::kGreen, 0.35f), Shaded(palette::kGreen, 0.2f)), 32, 7);
}

void Cross(Painter& p) {
    // Both bars form one path, so that a single Rod outlines the cross as a whole; two calls would
    // draw the second bar's outline across the first.
    Rod(p, Path::Line({44, 44}, {148, 148}).Append(Path::Line({148, 44}, {44, 148})),
        TopToBottom(p, Lit(palette::kRed, 0.25f), Shaded(palette::kRed, 0.25f)), 32, 7);
}

}  // namespace

void RegisterUiPictures() {
    struct Skin {
        const char* path;
        int side;
        // Width of the edge strips that keep their shape when the picture is stretched; 0 for
        // pictures without such strips.
        float border;
        void (*draw)(Painter&);
    };
    constexpr Skin kSkins[] = {
        {ui_pictures::kPanel, 160, 48, Panel},
        {ui_pictures::kWoodPanel, 128, 32, WoodPanel},
        {ui_pictures::kInset, 64, 20, Inset},
        {ui_pictures::kButton, 96, 28, Button},
        {ui_pictures::kHighlight, 112, 36, Highlight},
        {ui_pictures::kBadge, 52, 24, Badge},
        {ui_pictures::kBarFrame, 48, 16, BarFrame},
        {ui_pictures::kScrollTrack, 24, 11, ScrollTrack},
        {ui_pictures::kScrollHandle, 24, 11, ScrollHandle},
        {ui_pictures::kBarFill, 48, 0, BarFill},
        {ui_pictures::kRoundButton, 192, 0, RoundButton},
        {ui_pictures::kToggleBox, 80, 0, ToggleBox},
        {ui_pictures::kDropDownArrow, 64, 0, DropDownArrow},
        {ui_pictures::kSpinner, 192, 0, Spinner},
        {ui_pictures::kCheckMark, 192, 0, CheckMark},
        {ui_pictures::kCross, 192, 0, Cross},
    };
    engine::PictureLibrary& pictures = engine::Pictures();
    for (const Skin& skin : kSkins) {
        pictures.Register(skin.path, SlicedSquare(skin.side, skin.border, skin.draw));
    }
    // Registered apart from the table because it is not square and has borders only on the left
    // and right.
    pictures.Register(ui_pictures::kSideFiller,
                      {.width = 240, .height = 64, .border = {20, 0, 20, 0}, .draw = SideFiller});
}

}  // namespace emberlore::art
