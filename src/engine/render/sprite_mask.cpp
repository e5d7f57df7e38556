/*
 * Turns the opaque pixels of a sprite into rectangles and cuts an area along them, so that masking
 * comes down to clipping. Tracing works in texture pixels with rows going down; the rectangles are
 * then mapped to the object's units and kept until another sprite is assigned. Cutting takes the
 * stencil one piece at a time, and neither of its two results overlaps itself.
 */
#include "engine/render/sprite_mask.h"

namespace engine {

namespace {

constexpr uint32_t kAlphaCutoff = 128;

// Runs of opaque pixels, each grown downwards for as long as the rows below have the same run.
std::vector<Rect> TraceOpaquePixels(const Bitmap& bitmap, Rect region) {
    std::vector<Rect> runs;
    const auto end = static_cast<int>(region.xMax());
    for (auto y = static_cast<int>(region.y); y < static_cast<int>(region.yMax()); ++y) {
        for (auto x = static_cast<int>(region.x); x < end; ++x) {
            const int start = x;
            while (x < end && bitmap.at(x, y) >> 24 >= kAlphaCutoff) ++x;
            if (x == start) continue;
            const Rect run{static_cast<float>(start), static_cast<float>(y), static_cast<float>(x - start),
                           1.0f};
            // Only an exact match of x and width grows a rectangle: columns 2 to 5 on two rows
            // give one of height 2, but 2 to 5 above 2 to 6 gives two of height 1.
            const auto above = std::ranges::find_if(
                runs, [&](Rect r) { return r.x == run.x && r.width == run.width && r.yMax() == run.y; });
            if (above == runs.end()) {
                runs.push_back(run);
            } else {
                above->height += 1.0f;
            }
        }
    }
    return runs;
}

void AddWhatSurrounds(Rect hole, Rect area, std::vector<Rect>& parts) {
    // The side strips span only the hole's height, so nothing overlaps: a centred 2x2 hole in
    // 10x10 leaves 40 + 40 + 8 + 8 = 96 pixels.
    for (const Rect part : {Rect::Between({area.x, area.y}, {area.xMax(), hole.y}),
                            Rect::Between({area.x, hole.yMax()}, {area.xMax(), area.yMax()}),
                            Rect::Between({area.x, hole.y}, {hole.x, hole.yMax()}),
                            Rect::Between({hole.xMax(), hole.y}, {area.xMax(), hole.yMax()})}) {
        if (!part.IsEmpty()) parts.push_back(part);
    }
}

}  // namespace

const std::vector<Rect>& SpriteMask::Shape() {
    if (traced_ == sprite) return shape_;
    traced_ = sprite;
    shape_.clear();
    if (!sprite) return shape_;
    const Rect region = sprite->rect;
    // The negative height flips the picture: its bottom row, at region.yMax(), lands on the lower
    // edge of the sprite's rectangle.
    const Affine pixelsToLocal =
        Affine::Onto(sprite->AroundPivot(sprite->SizeInUnits())) *
        Affine::Onto({region.x, region.yMax(), region.width, -region.height}).Inverse();
    for (const Rect run : TraceOpaquePixels(sprite->texture->bitmap(), region)) {
        shape_.push_back(pixelsToLocal.Bounds(run));
    }
    return shape_;
}

std::vector<Rect> VisibleParts(Rect area, const std::vector<Rect>& stencil, MaskInteraction interaction) {
    std::vector<Rect> inside;
    std::vector<Rect> outside{area};
    for (const Rect piece : stencil) {
        if (!piece.Overlaps(area)) continue;
        // Only what is still outside gets cut, so a spot under two overlapping pieces enters
        // inside once.
        for (const Rect part : std::exchange(outside, {})) {
            const Rect covered = part.Intersection(piece);
            if (covered.IsEmpty()) {
                outside.push_back(part);
            } else {
                inside.push_back(covered);
                AddWhatSurrounds(covered, part, outside);
            }
        }
    }
    return interaction == MaskInteraction::VisibleInsideMask ? inside : outside;
}

}  // namespace engine
