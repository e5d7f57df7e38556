#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Work posted from any thread, run on the main thread once a frame. Work tied to an owner is dropped when
// the owner was destroyed before its turn.
class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    void Post(const std::shared_ptr<LifeToken>& owner, std::function<void()> fn);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    void Drain();
    size_t Pending() const;

private:
    struct Item {
        std::function<void()> fn;
        std::weak_ptr<LifeToken> owner;
        bool owned = false;
    };
    mutable std::mutex mutex_;
    std::vector<Item> items_;
};

}  // namespace engine
