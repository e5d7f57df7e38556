/*
 * Works out the device's language and region from the locale variables and gives access to the
 * shared Device.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include "engine/core/service.h"
#include "engine/text/strings.h"

namespace engine {

Culture Culture::FromLocaleName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const auto parts = Split(name, '_');
    // "pt_BR.UTF-8" gives "pt" and "BR"; "pt" alone gives an empty region, not the default "US".
    return {std::string(parts[0]), std::string(parts.size() > 1 ? parts[1] : "")};
}

Culture Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset, but "C" in LC_ALL ends the search with the
        // default culture.
        if (const std::string name = EnvironmentVariable(variable); !name.empty())
            return FromLocaleName(name);
    }
    return {};
}

Device& Device::Current() {
    return Service<Device>();
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace engine
