#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

// The object itself or its nearest ancestor that has an enabled Handler; null when there is none.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    while (object && !FindEnabled<Handler>(*object)) object = object->parent();
    return object;
}

// Calls a method of every Handler on the object, if it is still there and shown.
template <class Handler, class Param, class Arg>
void Send(GameObject* object, void (Handler::*method)(Param), const Arg& argument) {
    if (!object || !object->activeInHierarchy() || object->IsDestroying()) return;
    ForEachEnabled<Handler>(*object,
                            [&](Handler& h) { Guard("pointer event", [&] { (h.*method)(argument); }); });
}

// Turns one touch, seen in one layer (the UI or the world), into pointer events.
class PointerTrack {
public:
    // hit: what lies under the touch now. The touch becomes a drag once it is dragDistance from its start.
    void Follow(const Touch& touch, GameObject* hit, float dragDistance);
    // The finger is gone.
    void Leave() { Hover(nullptr); }

private:
    void Begin(GameObject* hit);
    void Move(GameObject* hit, float dragDistance);
    void End(GameObject* hit);
    void Release();
    void Hover(GameObject* hit);

    PointerEvent event_;
    WeakRef<GameObject> pressed_;
    WeakRef<GameObject> dragged_;
    bool dragging_ = false;
    std::vector<WeakRef<GameObject>> hovered_;
};

}  // namespace engine::ui
