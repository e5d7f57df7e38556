#pragma once

#include <vector>

namespace emberlore {

// Asks for a review in the platform's store. No review flow is connected yet: the requests are only kept.
class AppRatingManager {
public:
    // True when a request was made.
    static bool TryShowRating(bool forceShow);
    // The flags of the requests asked for so far, in order.
    static const std::vector<bool>& Requests();
};

}  // namespace emberlore
