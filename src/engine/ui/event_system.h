#pragma once

#include <map>

#include "engine/core/signal.h"
#include "engine/ui/pointer_track.h"

namespace engine::ui {

// The object of the topmost raycast target of all canvases at a screen point, or null.
GameObject* Raycast(Vec2 screenPoint);

// Where to touch an object: the middle of a UI object, or a world object as the main camera shows it.
Vec2 ScreenPointOf(GameObject& object);
// The same for the object that FindActivePath finds; the locator of input scripts.
std::optional<Vec2> LocatePath(std::string_view path);

// Delivers each frame's touches and wheel turns to the handlers of pointer.h, before the frame's updates.
class EventSystem {
public:
    // Starts the running engine's event system, unless it runs already. The first canvas does this too.
    static void Install();

    EventSystem();

private:
    struct Pointer {
        PointerTrack world;
        PointerTrack ui;
        bool lifted = false;
    };
    void Dispatch();
    void ForgetLiftedPointers();

    std::map<int, Pointer> pointers_;
    Connection frame_;
};

}  // namespace engine::ui
