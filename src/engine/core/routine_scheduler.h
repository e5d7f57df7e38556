#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
struct TimeState;

// The routines started on components: each runs at once up to its first wait and is then resumed at most
// once a frame, when what it waits for is ready. A routine ends with its host.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Empty (with a warning) when the host's object is inactive or the host is being destroyed.
    RoutineHandle Start(Component& host, Routine routine, long long frame);
    void Stop(const Component& host);
    // Resumes each routine whose wait is over.
    void Run(const TimeState& time);
    // Frames are destroyed here, never while one of them runs.
    void Cleanup();
    size_t count() const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        Routine top;
        WeakRef<Component> host;
        bool finished = false;
    };
    static void Resume(Entry& entry, long long frame);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
