#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace emberlore {

// What the frame asks of the services that stand above it: sign-in and remote settings at start, the
// analytics and attribution events, the consent check behind the loading screen and the migration of old
// saves. The program puts in the real services; a frame built alone, as in its tests, runs with these, which
// do nothing.
struct FrameServices {
    std::function<void()> startServices = [] {};
    // A fresh game: its analytics event and the hero's first level on the leaderboard.
    std::function<void()> newGame = [] {};
    // The last step of a fresh game's set-up, after its first-run state is stored.
    std::function<void()> applyTestSettings = [] {};
    // The hero went on to an area he had not reached.
    std::function<void()> levelComplete = [] {};
    // Waits until it is known whether consent must be asked, then asks; true while its prompt is open.
    std::function<engine::Routine()> waitForConsentRegion = []() -> engine::Routine { co_return; };
    std::function<bool()> checkConsent = [] { return false; };
    // Brings the saves of an older game up to date before the first of them is read.
    std::function<void()> ensureSaveUpToDate = [] {};
};

inline FrameServices& Services() {
    return engine::Service<FrameServices>();
}

}  // namespace emberlore
