#include "services/online/remote_settings_manager.h"

namespace emberlore {

void RemoteSettingsManager::Setup() {}

}  // namespace emberlore
