#pragma once

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace emberlore {

// The one living component of a kind that a scene has at most one of, such as the map's generator. Held by
// a weak handle among the engine's services, so it is gone with its object and with the engine.
template <class T>
class SingleInstance {
public:
    static T* Get() { return engine::Service<SingleInstance>().instance_.get(); }
    // When it wakes.
    static void Set(T& instance) { engine::Service<SingleInstance>().instance_ = &instance; }
    // When it is destroyed; one that woke after it stays.
    static void Forget(const T& instance) {
        engine::WeakRef<T>& held = engine::Service<SingleInstance>().instance_;
        if (held.get() == &instance) held.reset();
    }

private:
    engine::WeakRef<T> instance_;
};

}  // namespace emberlore
