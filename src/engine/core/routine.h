#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;
struct RoutineState;

// What a suspended routine waits for; checked once a frame by the routine scheduler.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    double until = 0.0;
    std::function<bool()> condition;
};

// Shared by every frame of one started routine (the outermost one and those it awaits).
struct RoutineState {
    std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
    RoutineWait wait;
    long long lastResumedFrame = -1;
    bool stopped = false;
};

// Identifies one started routine, to stop it early.
struct RoutineHandle {
    std::weak_ptr<RoutineState> state;
    bool Running() const {
        auto s = state.lock();
        return s && !s->stopped;
    }
};

// A frame-stepped routine, written as a C++20 coroutine. It runs when started on a component (or awaited by
// another routine) and is resumed by the engine once the thing it awaits is ready. It dies with its host.
//
// Write routines as member functions or free functions taking their inputs by value: a coroutine lambda's
// captures live in the lambda object, which is usually a temporary.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) {
                if (p.state) p.state->leaf = p.continuation;
                return p.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it inside the awaiting one; the outer routine goes on when it is done.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            if (child.promise().state) child.promise().state->leaf = child;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        if (h.promise().state) h.promise().state->wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame(): resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// co_await WaitForSeconds(s): resumes once s seconds of scaled game time have passed (never at time scale 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
// co_await WaitForSecondsRealtime(s): resumes once s seconds of real time have passed.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// co_await WaitUntil(f): resumes in the first frame in which f() is true (checked once a frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Condition, 0.0, std::move(condition)}};
}

}  // namespace engine
