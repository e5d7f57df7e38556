/*
 * Draws the backgrounds for dialog text and registers one for each entry of kSizes. The position
 * in kSizes decides everything: it gives the size, the drawing function and the key in
 * kSpeechBubbles, so the two arrays have to stay in step. Each picture is drawn for its own size,
 * with the tail or the puffs inside the picture's height.
 */
#include "art/dialog_pictures.h"

#include <cstddef>
#include <utility>

#include "art/drawing.h"
#include "art/palette.h"
#include "art/pictures.h"
#include "engine/paint/picture_library.h"

namespace emberlore::art {
namespace {

using dialog_pictures::kSizes;

// The part of the height kept free below the sheet. The tail's tip ends 6 above the picture's
// edge, so it hangs 52 below the sheet.
constexpr float kTailHeight = 58.0f;

// A rounded sheet with a tail from its lower edge towards the lower left.
void SpeechBubble(Painter& p, size_t index) {
    const float width = kSizes[index].width;
    const float height = kSizes[index].height;
    const float bottom = height - kTailHeight;
    // The tail's root begins here and is 74 wide. It has to lie right of the rounded corner, which
    // ends at x = 44; below a width of 275 the lower edge would double back on itself.
    const float tailRoot = 0.16f * width;
    // One outline around the sheet and its tail, so that no seam runs across the tail's root.
    constexpr float kCorner = 38.0f;
    const float left = 6, top = 6, right = width - 6;
    const Path whole = Path()
                           .MoveTo({left + kCorner, top})
                           .LineTo({right - kCorner, top})
                           .QuadTo({right, top}, {right, top + kCorner})
                           .LineTo({right, bottom - kCorner})
                           .QuadTo({right, bottom}, {right - kCorner, bottom})
                           .LineTo({tailRoot + 74, bottom})
                           .QuadTo({tailRoot + 30, bottom + 34}, {14, height - 6})
                           .QuadTo({tailRoot + 2, bottom + 24}, {tailRoot, bottom})
                           .LineTo({left + kCorner, bottom})
                           .QuadTo({left, bottom}, {left, bottom - kCorner})
                           .LineTo({left, top + kCorner})
                           .QuadTo({left, top}, {left + kCorner, top})
                           .Close();
    Inked(p, whole, Vertical(0, height, Lit(palette::kParchment, 0.3f), palette::kParchment), 4);
    InnerShade(p, whole, palette::kOldParchment.WithAlpha(0.5f), 18);
    p.Stroke(Path::Rectangle({16, 14, width - 32, 10}, 5), Color::White().WithAlpha(0.35f), 3);
}

// A scroll held open: the narrator's band with a curl at each end.
void NarratorScroll(Painter& p) {
    // Entry 4 is the narrator's, as RegisterDialogPictures assigns it.
    const auto [width, height] = kSizes[4];
    const Path band = Path::Rectangle({50, 14, width - 100, height - 28}, 6);
    Inked(p, band, Vertical(0, height, palette::kParchment, palette::kOldParchment), 4);
    InnerShade(p, band, palette::kWood.WithAlpha(0.35f), 22);
    // Each curl is 52 wide, the left one from x = 8 to 60, while the band starts at 50. Drawn
    // after the band, the curls cover its ends by 10.
    for (const float x : {34.0f, width - 34.0f}) {
        Form(p, Path::Rectangle({x - 26, 4, 52, height - 8}, 24), palette::kOldParchment, 4);
        p.Stroke(Path::Line({x, 16}, {x, height - 16}), Shaded(palette::kOldParchment, 0.3f), 3);
        Form(p, Path::Circle({x, height / 2}, 9), palette::kWood, 3);
    }
}

// A cloud trailing small puffs towards the lower left.
void ThoughtCloud(Painter& p) {
    const auto [width, height] = kSizes[5];
    const float w = width;
    // The 80 below the cloud hold the trailing puffs: the larger spans h + 8 to h + 44, the
    // smaller h + 51 to h + 73.
    const float h = height - 80;
    // Centres spread with the width, but radii follow the height. The outermost puffs reach 0.12 *
    // w - 0.26 * h from the sides, so the cloud stays inside the picture only if w is at least
    // about 2.2 times h.
    const Path cloud = Puffs({{{0.5f * w, 0.52f * h}, 0.42f * h},
                              {{0.25f * w, 0.55f * h}, 0.34f * h},
                              {{0.75f * w, 0.55f * h}, 0.34f * h},
                              {{0.36f * w, 0.32f * h}, 0.28f * h},
                              {{0.64f * w, 0.32f * h}, 0.28f * h},
                              {{0.12f * w, 0.6f * h}, 0.26f * h},
                              {{0.88f * w, 0.6f * h}, 0.26f * h},
                              {{0.38f * w, 0.74f * h}, 0.24f * h},
                              {{0.62f * w, 0.74f * h}, 0.24f * h}});
    Inked(p, cloud, Vertical(0, h, Lit(palette::kCream, 0.1f), palette::kParchment), 4);
    Form(p, Path::Circle({0.13f * w, h + 26}, 18), palette::kParchment, 3.5f);
    Form(p, Path::Circle({0.06f * w, h + 62}, 11), palette::kParchment, 3);
}

}  // namespace

void RegisterDialogPictures() {
    for (size_t index = 0; index < kSizes.size(); ++index) {
        engine::Picture picture{.width = static_cast<int>(kSizes[index].width),
                                .height = static_cast<int>(kSizes[index].height),
                                .draw = [index](Painter& p) {
                                    // Entries 0 to 3 are speech bubbles and 4 is the scroll. Any
                                    // later entry gets the cloud, which reads the size of entry 5.
                                    // index is captured by value, as the loop variable is gone
                                    // when the picture is drawn.
                                    if (index < 4)
                                        SpeechBubble(p, index);
                                    else if (index == 4)
                                        NarratorScroll(p);
                                    else
                                        ThoughtCloud(p);
                                }};
        engine::Pictures().Register(dialog_pictures::kSpeechBubbles[index], std::move(picture));
    }
}

}  // namespace emberlore::art
