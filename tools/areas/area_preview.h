#pragma once

#include "areas/area_content.h"
#include "engine/render/texture.h"

namespace emberlore::areas {

// The whole area in the game's own tile pictures, every enemy a disc with its level: white for a peaceful
// one, red for an aggressive one, larger and gold-rimmed for an elite. Needs an engine with the game
// installed.
engine::Bitmap PreviewOf(const AreaContent& content);

}  // namespace emberlore::areas
