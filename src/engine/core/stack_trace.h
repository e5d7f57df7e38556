#pragma once

#include <exception>
#include <string>

namespace engine {

// The stack of the calling thread as text, one frame a line, innermost first.
std::string CaptureStackTrace(int skipFrames = 1);

// The stack at the place that threw the error when it is this thread's latest; else the caller's own stack.
std::string StackTraceOf(const std::exception& error);

// The readable form of a compiler's name for a type or function.
std::string Demangle(const char* name);

}  // namespace engine
