#include "services/online/app_rating_manager.h"

namespace emberlore {

bool AppRatingManager::TryShowRating(bool) {
    return false;
}

}  // namespace emberlore
