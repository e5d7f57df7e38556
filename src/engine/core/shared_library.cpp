/*
 * Opens a library at run time and looks up its symbols, turning a failure of either into an
 * exception that carries the loader's own message.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

namespace {
std::string LastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}
}  // namespace

SharedLibrary::SharedLibrary(const std::string& soname, const std::string& advice)
    : soname_(soname), handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        throw std::runtime_error("The library " + soname + " cannot be loaded (" + LastError() + "); " +
                                 advice);
}

void* SharedLibrary::Address(const char* symbol) const {
    // Clears an error left by an earlier call, so that LastError below can report this lookup.
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address)
        throw std::runtime_error("The library " + soname_ + " has no " + symbol + " (" + LastError() + ")");
    return address;
}

}  // namespace engine
