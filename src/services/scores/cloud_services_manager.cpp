#include "services/scores/cloud_services_manager.h"

namespace emberlore {

void CloudServicesManager::Setup() {}

void CloudServicesManager::ExecuteWhenLoggedIn(std::function<void()>) {}

}  // namespace emberlore
