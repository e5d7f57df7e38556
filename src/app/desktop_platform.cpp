/*
 * Connects the running engine to the desktop: data folder, preferences, game and online services,
 * document picker and launch parameters. The order matters, as the folder is created, then locked,
 * and only then do the stores open files in it. The launch options decide the folder, the seed,
 * the report host and which optional parts are set.
 */
#include "app/desktop_platform.h"

#include <optional>

#include "engine/app/engine.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "engine/platform/document_picker.h"
#include "engine/platform/game_services.h"
#include "engine/platform/links.h"
#include "engine/platform/online_services.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/folder_lock.h"
#include "engine/store/local_game_services.h"
#include "engine/store/paths.h"
#include "engine/store/sqlite_preference_store.h"
#include "services/scores/leaderboards_manager.h"
#include "services/online/local_online_services.h"
#include "services/online/taiga_api.h"
#include "services/save/save_archive.h"
#include "services/service_settings.h"

namespace emberlore {

namespace {

// Held until the engine ends, as the process would.
struct DataFolderLock {
    // Empty until the folder is known; emplace then takes the lock in place.
    std::optional<engine::FolderLock> lock;
};

}  // namespace

// Needs a current engine, whose workers and main thread are handed to the online services and the
// document picker.
void InstallDesktopPlatform(const LaunchOptions& options) {
    const auto paths = engine::AppPaths::ForUser("emberlore", options.dataDir);
    engine::Files::Get().CreateDirectories(paths.dataDir);
    // Before anything in the folder is read or written.
    engine::Service<DataFolderLock>().lock.emplace(paths.dataDir);
    // Set only once the lock is held, so a refused start leaves the engine's paths as they were.
    engine::AppPaths::Set(paths);
    engine::Prefs::Install(
        engine::SqlitePreferenceStore::OpenOrStartAfresh(paths.dataDir + "/preferences.sqlite"));

    engine::GameServices::Install(
        std::make_shared<engine::LocalGameServices>(paths.dataDir + "/game_services.sqlite", ShowBoardDialog));

    engine::Device::Current().culture = engine::Culture::FromEnvironment();
    // Without a seed option the random numbers are left as they are; a given seed, even 0, is
    // used, since the test is for presence.
    if (options.seed) engine::Random::SeedRun(*options.seed);
    if (!options.headless) engine::Links::Install(engine::Links::OpenOnDesktop);

    TaigaAPI::UseReportHost(options.reportHost.value_or(ServiceSettings::Current().reportHost));
    engine::Engine& running = engine::Engine::Current();
    InstallLocalOnlineServices(paths.dataDir, ServiceSettings::Current().remoteSettingsAddress, running.workers(),
                               running.mainThread());
    engine::DocumentPicker::Install(std::make_shared<engine::DesktopDocumentChooser>(
                                        options.saveFile, SaveArchive::MaxBytes, running.workers()),
                                    running.mainThread());
    auto& launch = engine::LaunchParameters::Current().values;
    // This one carries the option's own value, while resetConsent is added as "true" or left out
    // altogether.
    if (options.consentRequired) launch.emplace_back("consentRequired", *options.consentRequired);
    if (options.resetConsent) launch.emplace_back("resetConsent", "true");
}

}  // namespace emberlore
