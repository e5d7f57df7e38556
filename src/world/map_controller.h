#pragma once

#include "engine/core/service.h"

namespace emberlore {

// The switch between the map and its overview.
class MapController {
public:
    // While the overview is open, taps on cells do not move the hero.
    static bool isMapOpen() { return engine::Service<State>().isMapOpen; }
    static void SetMap(bool open) { engine::Service<State>().isMapOpen = open; }

private:
    struct State {
        bool isMapOpen = false;
    };
};

}  // namespace emberlore
