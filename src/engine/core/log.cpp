/*
 * Gathers log messages from any thread into one mutex-guarded state and hands them to subscribers
 * in batches. Write stamps, echoes and queues a message; Dispatch later takes the queue and raises
 * each entry. Until a subscriber asks for replay, dispatched messages are also kept in a bounded
 * early list, which that subscriber receives first. The Log functions and LogEscapedException are
 * front ends that add a stack trace and call Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <deque>
#include <typeinfo>

#include "engine/core/guard.h"
#include "engine/core/stack_trace.h"

namespace engine {

namespace {

struct HubState {
    std::mutex mutex;
    std::vector<LogMessage> pending;
    std::deque<LogMessage> early;  // dispatched while no capturing subscriber existed
    bool captured = false;
    // Holds the thread that first touches the state until SetMainThread replaces it.
    std::thread::id mainThread = std::this_thread::get_id();
    bool echo = true;
    LogType echoLowest = LogType::Log;
    Signal<const LogMessage&> subscribers;
};

HubState& State() {
    static HubState* state = new HubState();  // lives for the whole process, also during static destruction
    return *state;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
        case LogType::Assert: return "Assert";
    }
    return "Log";
}

void LogHub::Write(LogType type, std::string text, std::string stackTrace) {
    auto& s = State();
    LogMessage msg{type, std::move(text), std::move(stackTrace), std::chrono::system_clock::now(), true};
    std::lock_guard lock(s.mutex);
    msg.mainThread = std::this_thread::get_id() == s.mainThread;
    // Relies on the declaration order of LogType: with echoLowest at Error, Error, Exception and
    // Assert are printed, Log and Warning are not.
    if (s.echo && static_cast<int>(type) >= static_cast<int>(s.echoLowest)) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogTypeName(type).size()),
                     LogTypeName(type).data(), msg.text.c_str());
    }
    s.pending.push_back(std::move(msg));
}

Connection LogHub::Subscribe(Handler handler, bool replayEarly) {
    auto& s = State();
    std::deque<LogMessage> replay;
    {
        std::lock_guard lock(s.mutex);
        if (replayEarly) {
            // The swap empties the early list, so the first capturing subscriber gets the backlog
            // and later ones get nothing from it.
            replay.swap(s.early);
            s.captured = true;
        }
    }
    // Runs without the lock, so a handler that logs does not deadlock on the non-recursive mutex.
    // It must also come before the handler is moved from below.
    for (auto& m : replay) Guard("log handler", [&] { handler(m); });
    return s.subscribers.Connect(std::move(handler));
}

void LogHub::Dispatch() {
    auto& s = State();
    std::vector<LogMessage> batch;
    bool keepEarly = false;
    {
        std::lock_guard lock(s.mutex);
        // Taking the whole queue lets subscribers run unlocked; what they log meanwhile waits for
        // the next Dispatch.
        batch.swap(s.pending);
        keepEarly = !s.captured;
    }
    if (batch.empty()) return;
    for (auto& m : batch) s.subscribers.Raise(m);
    if (keepEarly) {
        std::lock_guard lock(s.mutex);
        for (auto& m : batch) {
            s.early.push_back(std::move(m));
            // Drops the oldest entry first: after 5001 kept messages, the first is gone.
            if (s.early.size() > kMaxEarlyMessages) s.early.pop_front();
        }
    }
}

void LogHub::SetMainThread(std::thread::id id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.mainThread = id;
}

void LogHub::SetEcho(bool on, LogType lowest) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = on;
    s.echoLowest = lowest;
}

void LogHub::ResetForTests() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
    s.early.clear();
    s.captured = false;
}

namespace Log {
void Info(std::string text) {
    LogHub::Write(LogType::Log, std::move(text), CaptureStackTrace(2));
}
void Warning(std::string text) {
    LogHub::Write(LogType::Warning, std::move(text), CaptureStackTrace(2));
}
void Error(std::string text) {
    LogHub::Write(LogType::Error, std::move(text), CaptureStackTrace(2));
}
void Assert(std::string text) {
    LogHub::Write(LogType::Assert, std::move(text), CaptureStackTrace(2));
}
void Exception(const std::exception& e) {
    // std::exception is polymorphic, so typeid names the thrown type even through a base
    // reference.
    LogHub::Write(LogType::Exception, Demangle(typeid(e).name()) + ": " + e.what(), StackTraceOf(e));
}
}  // namespace Log

void LogEscapedException(std::string_view where, std::exception_ptr error) {
    const std::string place = " (in " + std::string(where) + ")";
    try {
        // Rethrowing is how the type behind an exception_ptr is recovered. Anything not derived
        // from std::exception lands in the catch-all, with no text to report.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogHub::Write(LogType::Exception, Demangle(typeid(e).name()) + ": " + e.what() + place,
                      StackTraceOf(e));
    } catch (...) {
        LogHub::Write(LogType::Exception, "unknown exception" + place, CaptureStackTrace(2));
    }
}

}  // namespace engine
