#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

class ResampledCopies;

// Draws frames on the processor, into a bitmap that it first gives the size of the frame's screen. SDL's own
// software path neither filters nor blends premultiplied colours. Bands of rows are drawn on threads that the
// renderer keeps from one frame to the next, as it keeps pictures sampled at the size they are drawn at.
class SoftwareRenderer {
public:
    // Without skipping hidden rows every polygon is drawn in full, to the same pixels: tests compare the two.
    explicit SoftwareRenderer(bool skipHidden = true);
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void Draw(const DrawList& list, Bitmap& target);

private:
    class BandThreads;
    bool skipHidden_;
    std::unique_ptr<BandThreads> bands_;
    std::unique_ptr<ResampledCopies> copies_;
};

// One frame, on a renderer of its own.
void Rasterize(const DrawList& list, Bitmap& target);

}  // namespace engine
