#pragma once

#include "frame/ui/kit.h"

namespace emberlore {

// The area's scenery and over it the parchment sheet of a view, titled; returns the sheet, which is centred
// in the room that `margin` leaves at the right.
Box BuildViewFrame(engine::GameObject& root, const Caption& title, engine::Vec2 sheetSize, float margin);

}  // namespace emberlore
