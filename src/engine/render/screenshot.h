#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

// What the running engine shows now, at its screen size, whatever its backend.
Bitmap RenderFrame();

// Writes a frame, which has no transparency. False, with the reason logged, on failure.
bool SavePng(const Bitmap& frame, const std::string& path);

}  // namespace engine
