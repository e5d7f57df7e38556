#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs an error that escaped a callback: its type ("Exception" log entry), text and stack trace.
void LogEscapedException(std::string_view where, std::exception_ptr error);

// Runs one callback so that a thrown error is logged and the frame goes on. Returns false when it threw.
template <class F>
bool Guard(std::string_view where, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        LogEscapedException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
