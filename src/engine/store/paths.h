#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps things: the persistent data folder (saves, preferences, logs), the temporary cache
// folder and the read-only content folder.
struct AppPaths {
    std::string dataDir;
    std::string cacheDir;
    std::string contentDir;

    // The paths in use; set once at start-up (tests set their own).
    static const AppPaths& Current();
    static void Set(AppPaths paths);
    // Defaults: dataDir from the argument, else $XDG_DATA_HOME/emberlore, else ~/.local/share/emberlore;
    // cacheDir from $XDG_CACHE_HOME/emberlore, else ~/.cache/emberlore; contentDir next to the binary or in
    // the source tree.
    static AppPaths Defaults(const std::string& dataDirOverride = {});
};

// The read-only text resources under the content folder, by relative path without extension:
// "JSON/Items/weapons" reads content/JSON/Items/weapons.json.
class Resources {
public:
    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
};

}  // namespace engine
