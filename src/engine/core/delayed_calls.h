#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;

// Named calls that fall due in scaled game time, each owned by a component. Several calls of one name may
// be pending; they die with their owner.
class DelayedCalls {
public:
    // every < 0: the call runs once.
    void Add(Component& owner, std::string name, double due, double every, std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void Cancel(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;

    // Runs the calls due at now, in the order they fall due; calls added while they run wait for a later
    // frame.
    void Run(double now);
    size_t pendingCount() const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        WeakRef<Component> owner;
        std::string name;
        double due = 0.0;
        double every = -1.0;
        std::function<void()> fn;
        bool cancelled = false;
        unsigned long long order = 0;
    };

    std::vector<Entry> entries_;
    unsigned long long nextOrder_ = 0;
};

}  // namespace engine
