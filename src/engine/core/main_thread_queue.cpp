/*
 * Passes callables between threads through a mutex-guarded vector that Drain empties in posting
 * order.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/guard.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(Item{std::move(fn), {}, false});
}

void MainThreadQueue::Post(const std::shared_ptr<LifeToken>& owner, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    // The owned flag is needed because an expired owner and no owner both lock to null.
    items_.push_back(Item{std::move(fn), owner, true});
}

void MainThreadQueue::Drain() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock lets items run unlocked, so they may call Post themselves.
        batch.swap(items_);
    }
    for (auto& item : batch) {
        if (item.owned) {
            auto owner = item.owner.lock();
            if (!owner || !owner->alive) continue;
        }
        Guard("main-thread work", [&] { item.fn(); });
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
