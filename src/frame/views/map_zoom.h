#pragma once

namespace emberlore {

// Half the height of the map camera's view, in world units, at the player's zoom setting.
float CameraSize();
// As CameraSize, but raised on screens narrower than 16:9 so that they show as much to the sides.
float NormalizedCameraSize();

}  // namespace emberlore
