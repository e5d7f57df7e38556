#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

// The result of work that finishes later, possibly on another thread. Its value is read on the main thread:
// inside a routine by co_await (the routine, and so the continuation, dies with its host), or through Then.
template <class T>
class Future {
    struct Shared {
        std::mutex mutex;
        bool ready = false;
        std::optional<T> value;
        std::exception_ptr error;
    };

public:
    Future() : shared_(std::make_shared<Shared>()) {}

    bool IsReady() const {
        std::lock_guard lock(shared_->mutex);
        return shared_->ready;
    }
    // The value; rethrows the work's error. Only once ready.
    T Get() const {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->ready) throw std::logic_error("Future read before it was ready");
        if (shared_->error) std::rethrow_exception(shared_->error);
        return *shared_->value;
    }

    void SetValue(T value) const {
        std::lock_guard lock(shared_->mutex);
        shared_->value = std::move(value);
        shared_->ready = true;
    }
    void SetError(std::exception_ptr error) const {
        std::lock_guard lock(shared_->mutex);
        shared_->error = std::move(error);
        shared_->ready = true;
    }

    // In a routine: co_await future yields the value (or throws its error) once it is ready.
    struct Awaiter {
        Future future;
        bool await_ready() const { return future.IsReady(); }
        void await_suspend(Routine::Handle h) {
            if (h.promise().state) {
                auto f = future;
                h.promise().state->wait =
                    RoutineWait{RoutineWait::Kind::Condition, 0.0, [f] { return f.IsReady(); }};
            }
        }
        T await_resume() const { return future.Get(); }
    };
    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    std::shared_ptr<Shared> shared_;
};

// A ready future.
template <class T>
Future<T> MakeReadyFuture(T value) {
    Future<T> f;
    f.SetValue(std::move(value));
    return f;
}

// Runs work away from the main thread; the few service calls that wait on the network use it. The threads
// start with the first work posted, as most runs post none, run at the lowest priority and are joined when
// the pool goes.
class WorkerPool {
public:
    explicit WorkerPool(int threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> work);

    template <class F>
    auto Run(F&& fn) -> Future<std::invoke_result_t<F>> {
        using T = std::invoke_result_t<F>;
        Future<T> future;
        Post([future, fn = std::forward<F>(fn)]() mutable {
            try {
                future.SetValue(fn());
            } catch (...) {
                future.SetError(std::current_exception());
            }
        });
        return future;
    }

private:
    void Loop();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> work_;
    bool stopping_ = false;
    int threadCount_;
    std::vector<std::thread> threads_;
};

// Gives the calling thread the lowest scheduling priority the system allows.
void SetCurrentThreadLowestPriority();

}  // namespace engine
