#pragma once

#include <string>
#include <vector>

#include "areas/area_plan.h"
#include "shared/enemy.h"

namespace emberlore::areas {

// The map template of a plan as the text of its JSON file, one grid row to a line so that changes can be
// read.
std::string MakeTemplateText(const AreaPlan& plan, const std::vector<Enemy>& enemies);

}  // namespace emberlore::areas
