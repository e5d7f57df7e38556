#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/texture.h"

// The software renderer's inner loops. Each blends over one run of a row; colours are bitmap pixels.
namespace engine {

// Vectorised, unlike std::fill at the optimisation level of these loops.
void Fill(std::span<uint32_t> target, uint32_t color);
void BlendColor(std::span<uint32_t> target, uint32_t color);
// One source pixel for each target pixel.
void BlendPixels(std::span<uint32_t> target, const uint32_t* source, uint32_t tint);
// Bilinear samples from a first point of the source onwards, one step for each pixel. Beyond the source's
// edges its edge pixels repeat. The source must be at least two pixels wide and high.
void BlendSamples(std::span<uint32_t> target, const Bitmap& source, Vec2 first, Vec2 step, uint32_t tint);
// The same samples, written over the target as they are.
void CopySamples(std::span<uint32_t> target, const Bitmap& source, Vec2 first, Vec2 step);

}  // namespace engine
