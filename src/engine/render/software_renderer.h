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
    SoftwareRenderer();
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void Draw(const DrawList& list, Bitmap& target);

private:
    class BandThreads;
    std::unique_ptr<BandThreads> bands_;
    std::unique_ptr<ResampledCopies> copies_;
};

// One frame, on a renderer of its own.
void Rasterize(const DrawList& list, Bitmap& target);

}  // namespace engine
