#pragma once

#include "app/options.h"

namespace emberlore {

// Gives the running engine the user's folders, preference store, language, links and random seed, and keeps
// other games off the data folder until the engine ends. Throws InUseError when another game or program holds
// the folder, having touched nothing in it; IoError when the folder cannot be used.
void InstallDesktopPlatform(const LaunchOptions& options);

}  // namespace emberlore
