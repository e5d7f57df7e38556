#include "engine/core/task.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/guard.h"

namespace engine {

void SetCurrentThreadLowestPriority() {
    // Nice 19 rather than an idle class: an idle thread can starve for seconds on a busy machine, and a
    // save that waits behind a busy frame loop must still finish.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

WorkerPool::WorkerPool(int threads) : threadCount_(threads) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
        if (threads_.empty()) {
            for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Loop(); });
        }
    }
    wake_.notify_one();
}

void WorkerPool::Loop() {
    SetCurrentThreadLowestPriority();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) return;  // stopping, and everything posted has run
            job = std::move(work_.front());
            work_.erase(work_.begin());
        }
        Guard("background work", job);
    }
}

}  // namespace engine
