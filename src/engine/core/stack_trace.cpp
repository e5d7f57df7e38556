#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

struct Frames {
    void Capture() { count = backtrace(addresses.data(), static_cast<int>(addresses.size())); }

    std::array<void*, 48> addresses;
    int count;
};

struct LatestThrow {
    const void* error;
    Frames frames;
};

thread_local LatestThrow latestThrow;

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

std::string Describe(const Frames& frames, int skipFrames) {
    const std::unique_ptr<char*, void (*)(void*)> symbols(
        backtrace_symbols(frames.addresses.data(), frames.count), std::free);
    std::string out;
    for (int i = skipFrames; symbols && i < frames.count; ++i) {
        if (!out.empty()) out += '\n';
        out += PrettyFrame(symbols.get()[i]);
    }
    return out;
}

}  // namespace

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string CaptureStackTrace(int skipFrames) {
    Frames frames;
    frames.Capture();
    return Describe(frames, skipFrames);
}

std::string StackTraceOf(const std::exception& error) {
    if (dynamic_cast<const void*>(&error) != latestThrow.error) return CaptureStackTrace(2);
    return Describe(latestThrow.frames, 1);
}

}  // namespace engine

// By the time an error is caught the frames that threw it are gone, and a bug report would only show the
// frame loop. Every throw passes through this entry of the C++ runtime, so the stack is noted here: the
// linker sends the calls of __cxa_throw in our code, and in the runtime where it is linked into the program,
// to this wrapper (src/CMakeLists.txt).
extern "C" [[noreturn]] void __real___cxa_throw(void* error, std::type_info* type, void (*destroy)(void*));

extern "C" [[noreturn]] void __wrap___cxa_throw(void* error, std::type_info* type, void (*destroy)(void*)) {
    engine::latestThrow.error = error;
    engine::latestThrow.frames.Capture();
    __real___cxa_throw(error, type, destroy);
}
