#include "app/desktop_platform.h"

#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/sqlite_preference_store.h"

namespace emberlore {

void InstallDesktopPlatform(const LaunchOptions& options) {
    const auto paths = engine::AppPaths::ForUser("emberlore", options.dataDir);
    engine::AppPaths::Set(paths);
    engine::Files::Get().CreateDirectories(paths.dataDir);
    engine::Prefs::Install(
        engine::SqlitePreferenceStore::OpenOrStartAfresh(paths.dataDir + "/preferences.sqlite"));

    engine::Device::Current().culture = engine::Culture::FromEnvironment();
    if (options.seed) engine::Random::SeedRun(*options.seed);
    if (!options.headless) engine::Links::Install(engine::Links::OpenOnDesktop);
}

}  // namespace emberlore
