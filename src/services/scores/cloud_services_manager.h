#pragma once

#include <functional>

namespace emberlore {

// Sign-in to the platform's game services. No service is connected yet, so nobody is ever signed in.
class CloudServicesManager {
public:
    static void Setup();
    static void ExecuteWhenLoggedIn(std::function<void()> action);
};

}  // namespace emberlore
