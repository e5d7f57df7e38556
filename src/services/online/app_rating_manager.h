#pragma once

namespace emberlore {

// Asks for a review in the platform's store. No review flow is connected yet.
class AppRatingManager {
public:
    // True when a request was made.
    static bool TryShowRating(bool forceShow);
};

}  // namespace emberlore
