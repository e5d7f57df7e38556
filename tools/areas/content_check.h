#pragma once

#include <string>
#include <vector>

#include "areas/area_content.h"

namespace emberlore::areas {

// What in an area's content would break the game or strand the hero, one line for each fault; empty when all
// is well. The game itself forgives most of these silently.
std::vector<std::string> CheckArea(const AreaContent& content);

// The same for all ten areas, and for how they fit together.
std::vector<std::string> CheckWorld(const std::vector<AreaContent>& world);

}  // namespace emberlore::areas
