#pragma once

namespace emberlore {

// Puts the services into the hooks through which the frame and the map call up to them.
void HookUpServices();

}  // namespace emberlore
