/*
 * Appends the forceShow flag of each rating call to one shared list, repeats included, and returns
 * false whatever the flag is.
 */
#include "services/online/app_rating_manager.h"

#include "engine/core/service.h"

namespace emberlore {

namespace {

struct RatingRequests {
    std::vector<bool> flags;
};

}  // namespace

bool AppRatingManager::TryShowRating(bool forceShow) {
    engine::Service<RatingRequests>().flags.push_back(forceShow);
    return false;
}

const std::vector<bool>& AppRatingManager::Requests() {
    return engine::Service<RatingRequests>().flags;
}

}  // namespace emberlore
