#pragma once

#include "engine/core/service.h"

namespace emberlore {

// The settings view's manager. So far only what others ask of it.
class SettingsMenu {
public:
    // When set, the view opens the difficulty panel on its next opening and clears it.
    static bool& ShowDifficultyOnOpen() { return engine::Service<Flags>().showDifficultyOnOpen; }

private:
    struct Flags {
        bool showDifficultyOnOpen = false;
    };
};

}  // namespace emberlore
