#pragma once

namespace emberlore {

// Settings fetched from the remote-configuration service. No service is connected yet.
class RemoteSettingsManager {
public:
    // Starts the fetch without waiting for it.
    static void Setup();
};

}  // namespace emberlore
