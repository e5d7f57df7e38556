#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// Draws a frame on the processor, into a bitmap that it first gives the size of the frame's screen. SDL's own
// software path neither filters nor blends premultiplied colours.
void Rasterize(const DrawList& list, Bitmap& target);

}  // namespace engine
