#pragma once

#include "app/options.h"

namespace emberlore {

// Gives the running engine the user's folders, preference store, language, links and random seed. Throws
// IoError when the data folder cannot be used.
void InstallDesktopPlatform(const LaunchOptions& options);

}  // namespace emberlore
