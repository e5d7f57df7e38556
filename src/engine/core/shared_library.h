#pragma once

#include <string>

namespace engine {

// A library opened by the program when it first needs it rather than by the loader before main: each library
// the loader maps at start costs a start that never uses it, and some bring a dozen of their own.
// It stays open until the program ends, since the calls found in it may be kept anywhere.
class SharedLibrary {
public:
    // Throws std::runtime_error naming the library when it cannot be opened; the advice ends the message.
    SharedLibrary(const std::string& soname, const std::string& advice);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Throws std::runtime_error when the library lacks the symbol.
    template <class Function>
    Function* Find(const char* symbol) const {
        return reinterpret_cast<Function*>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string soname_;
    void* handle_;
};

}  // namespace engine
