#include "services/online/consent_manager.h"

namespace emberlore {

engine::Routine ConsentManager::WaitForRegion() {
    co_return;
}

bool ConsentManager::CheckConsent() {
    return false;
}

}  // namespace emberlore
