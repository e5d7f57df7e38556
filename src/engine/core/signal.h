#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

namespace detail {
struct SlotState {
    bool connected = true;
};
}  // namespace detail

// A scoped link between a signal and a handler: the handler is disconnected when the connection goes away.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : slot_(std::move(other.slot_)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool Connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }
    // Keeps the handler connected for the life of the signal.
    void Release() { slot_.reset(); }

private:
    std::weak_ptr<detail::SlotState> slot_;
};

// A list of handlers raised together. Handlers may connect or disconnect others (or themselves) while the
// signal is raised; a handler added during a raise is first called by the next raise.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slots_.push_back(slot);
        return Connection(std::weak_ptr<detail::SlotState>(slot));
    }

    void operator()(Args... args) { Raise(args...); }

    void Raise(Args... args) {
        auto snapshot = slots_;
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            Guard("event handler", [&] { slot->fn(args...); });
        }
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += s->connected ? 1 : 0;
        return n;
    }
    void DisconnectAll() {
        for (auto& s : slots_) s->connected = false;
        slots_.clear();
    }

private:
    struct Slot : detail::SlotState {
        std::function<void(Args...)> fn;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
