#include "engine/core/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "engine/core/guard.h"

namespace engine {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// "binary(mangled+0x12) [0x...]" -> "demangled (binary)".
std::string PrettyFrame(const char* raw) {
    std::string line(raw);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    auto close = line.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return line;
    std::string binary = line.substr(0, open);
    auto slash = binary.rfind('/');
    if (slash != std::string::npos) binary = binary.substr(slash + 1);
    std::string symbol;
    if (plus != std::string::npos && plus < close) symbol = line.substr(open + 1, plus - open - 1);
    if (symbol.empty()) return binary + " " + line.substr(close + 1);
    return Demangle(symbol.c_str()) + " (" + binary + ")";
}

struct HubState {
    std::mutex mutex;
    std::vector<LogMessage> pending;
    std::deque<LogMessage> early;  // dispatched while no capturing subscriber existed
    bool captured = false;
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

std::string CaptureStackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    for (int i = skipFrames; i < count; ++i) {
        out += symbols ? PrettyFrame(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    return out;
}

void LogHub::Write(LogType type, std::string text, std::string stackTrace) {
    auto& s = State();
    LogMessage msg{type, std::move(text), std::move(stackTrace), std::chrono::system_clock::now(), true};
    std::lock_guard lock(s.mutex);
    msg.mainThread = std::this_thread::get_id() == s.mainThread;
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
            replay.swap(s.early);
            s.captured = true;
        }
    }
    for (auto& m : replay) Guard("log handler", [&] { handler(m); });
    return s.subscribers.Connect(std::move(handler));
}

void LogHub::Dispatch() {
    auto& s = State();
    std::vector<LogMessage> batch;
    bool keepEarly = false;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.pending);
        keepEarly = !s.captured;
    }
    if (batch.empty()) return;
    for (auto& m : batch) s.subscribers.Raise(m);
    if (keepEarly) {
        std::lock_guard lock(s.mutex);
        for (auto& m : batch) {
            s.early.push_back(std::move(m));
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
    LogHub::Write(LogType::Exception, Demangle(typeid(e).name()) + ": " + e.what(), CaptureStackTrace(2));
}
}  // namespace Log

void LogEscapedException(std::string_view where, std::exception_ptr error) {
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        text = "unknown exception";
    }
    text += " (in ";
    text += where;
    text += ")";
    LogHub::Write(LogType::Exception, std::move(text), CaptureStackTrace(2));
}

}  // namespace engine
