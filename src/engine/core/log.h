#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

std::string_view LogTypeName(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;
    std::chrono::system_clock::time_point time;
    bool mainThread = true;
};

// Collects every message of the process from its first moment. Messages are delivered to subscribers on the
// main thread (Dispatch, once a frame); messages that no capturing subscriber has seen yet are kept, so a
// capture that starts late still receives what was logged before it.
class LogHub {
public:
    using Handler = std::function<void(const LogMessage&)>;

    static void Write(LogType type, std::string text, std::string stackTrace = {});

    // Subscribes a handler. With replayEarly the handler first receives every message that was dispatched
    // before any other capturing subscriber existed.
    [[nodiscard]] static Connection Subscribe(Handler handler, bool replayEarly = false);

    // Delivers the pending messages; called by the engine on the main thread.
    static void Dispatch();

    // Marks the calling thread as the main thread (messages from other threads carry mainThread = false).
    static void SetMainThread(std::thread::id id);

    // Echo of each message to standard error (on by default; the level says the lowest type echoed).
    static void SetEcho(bool on, LogType lowest = LogType::Log);

    // Drops pending and early messages; for tests.
    static void ResetForTests();

    static constexpr size_t kMaxEarlyMessages = 5000;
};

namespace Log {
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
void Assert(std::string text);
void Exception(const std::exception& e);
}  // namespace Log

}  // namespace engine
