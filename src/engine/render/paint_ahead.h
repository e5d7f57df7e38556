#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

// Makes the full-size pixels of these textures, several textures at a time, and returns once all are made.
// A first frame that shows many pictures otherwise paints them one after another on the thread that draws
// it. Each texture is painted whole by one thread, in the order its fills were given, so the pixels are those
// a single thread makes, and nothing sees a texture half painted. Textures given twice are painted once.
void PaintTextures(std::vector<const Texture*> textures, size_t threadCount);

// The same for every texture that the list draws, on as many threads as the machine has, up to a few.
void PaintTexturesOf(const DrawList& list);

}  // namespace engine
