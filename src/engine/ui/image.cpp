/*
 * Draws a sprite or flat colour into its object's rectangle, in full or up to a fill amount. The
 * picture's rectangle is worked out first from the aspect. Linear fills and covering pictures are
 * then drawn whole under a clip, while a partial radial fill becomes a fan of triangles.
 */
#include "engine/ui/image.h"

#include <vector>

#include "engine/render/draw_list.h"

namespace engine::ui {

namespace {

// At this density a sprite's pixel is one canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Where a ray from the centre of the unit square leaves it; turns count clockwise from the top.
Vec2 PointOnSquare(float turns) {
    const Vec2 ray{std::sin(Radians(turns * 360.0f)), std::cos(Radians(turns * 360.0f))};
    // Dividing by the longer component pushes the ray out to the edge: 0.125 turns gives the
    // corner (1, 1), 0.25 gives (1, 0.5).
    return anchor::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Image::Draw(DrawList& list, const Affine& toScreen, Color shade) {
    const Rect box = rectTransform().rect();
    // Written as a negation so that NaN is rejected too.
    if (box.IsEmpty() || !(fillAmount > 0.0f)) return;
    const Rect picture = PictureRect(box);
    const Color tint = color * shade;
    const bool partial = fillAmount < 1.0f;
    if (partial && fillMethod == Fill::Radial) return DrawSector(list, toScreen, picture, tint);
    if (!partial && aspect != Aspect::Cover) return DrawWhole(list, toScreen, picture, tint);

    // A covering picture can overhang the box, so the fill is measured on the part within it. For
    // a full one this clips just the overhang.
    list.PushClip(toScreen.Bounds(FilledPart(box.Intersection(picture))));
    DrawWhole(list, toScreen, picture, tint);
    list.PopClip();
}

Rect Image::PictureRect(Rect box) const {
    if (!sprite || aspect == Aspect::Stretch) return box;
    // The braces matter: minmax over a list returns values, over two temporaries it would return
    // dangling references. A 50x50 sprite in a 200x100 box has ratios 4 and 2, so it fits at
    // 100x100 and covers at 200x200.
    const auto [fit, cover] = std::minmax({box.width / sprite->rect.width, box.height / sprite->rect.height});
    return Rect::Around(box.center(), sprite->rect.size() * (aspect == Aspect::Fit ? fit : cover));
}

Rect Image::FilledPart(Rect box) const {
    const float amount = Clamp01(fillAmount);
    // Reversed, an amount of 0.3 starts at 0.7 and ends at the far edge.
    const float start = fillReversed ? 1.0f - amount : 0.0f;
    const Rect part = fillMethod == Fill::Vertical ? Rect{0, start, 1, amount} : Rect{start, 0, amount, 1};
    return Affine::Onto(box).Bounds(part);
}

void Image::DrawWhole(DrawList& list, const Affine& toScreen, Rect rect, Color tint) const {
    if (!sprite) return list.AddRect(toScreen, rect, tint);
    if (sprite->border == SpriteBorder{}) return list.AddSprite(toScreen, rect, *sprite, tint);
    // The lower bound keeps the division below from meeting zero. A density of 200 makes a border
    // pixel half a canvas unit.
    const float density = sprite->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 0.01f);
    list.AddSliced(toScreen, rect, *sprite, kReferencePixelsPerUnit / density, tint);
}

void Image::DrawSector(DrawList& list, const Affine& toScreen, Rect rect, Color tint) const {
    std::vector<Vertex> fan{{anchor::kCenter, anchor::kCenter}, {anchor::kTop, anchor::kTop}};
    std::vector<uint16_t> indices;
    const auto sweepTo = [&](float turns) {
        const Vec2 point = PointOnSquare(fillReversed ? -turns : turns);
        const auto index = static_cast<uint16_t>(fan.size());
        fan.push_back({point, point});
        indices.insert(indices.end(), {0, static_cast<uint16_t>(index - 1), index});
    };
    // The outline is straight between corners, so one triangle per corner passed and one for the
    // end suffice: an amount of 0.5 sweeps to 0.125, 0.375 and 0.5.
    for (float corner = 0.125f; corner < fillAmount; corner += 0.25f) sweepTo(corner);
    sweepTo(fillAmount);
    list.AddMesh(toScreen * Affine::Onto(rect), fan, indices, sprite.get(), tint);
}

}  // namespace engine::ui
