#pragma once

#include <string>
#include <type_traits>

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

// A table of the calls a part of the engine makes into one library. LIST(X, prefix) names each call as
// X(prefix, name); the table has a member of the call's type for each name, without the prefix.
#define EMBERLORE_CALL_MEMBER(prefix, name) decltype(&::prefix##name) name;
#define EMBERLORE_LIBRARY_CALLS(Table, LIST, prefix) \
    struct Table {                                   \
        LIST(EMBERLORE_CALL_MEMBER, prefix)          \
    }

// Defines `const Table& function()`, which opens the library and finds the table's calls on its first call,
// from any thread, and throws std::runtime_error when it cannot.
#define EMBERLORE_FIND_CALL(prefix, name) \
    calls.name = library.Find<std::remove_pointer_t<decltype(calls.name)>>(#prefix #name);
#define EMBERLORE_LIBRARY_LOADER(Table, function, LIST, prefix, soname, advice) \
    const Table& function() {                                                   \
        static const Table found = [] {                                         \
            static const ::engine::SharedLibrary library(soname, advice);       \
            Table calls;                                                        \
            LIST(EMBERLORE_FIND_CALL, prefix)                                   \
            return calls;                                                       \
        }();                                                                    \
        return found;                                                           \
    }
