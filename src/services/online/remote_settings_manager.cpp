#include "services/online/remote_settings_manager.h"

#include "engine/core/service.h"

namespace emberlore {

void RemoteSettingsManager::Setup() {}

RemoteSettings& RemoteSettingsManager::remoteSettings() {
    return engine::Service<RemoteSettings>();
}

}  // namespace emberlore
