#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folders the game writes to.
struct AppPaths {
    std::string dataDir;   // saves, preferences and logs
    std::string cacheDir;  // temporary files; may not exist yet

    // Throws until Set was called, so that no test or tool writes to a player's folder by accident.
    static const AppPaths& Current();
    static void Set(AppPaths paths);
    // The user's XDG folders for an app; dataDirOverride, unless empty, is the data folder. Throws IoError
    // when the environment names no place for the data.
    static AppPaths ForUser(const std::string& appName, const std::string& dataDirOverride);
};

// The read-only texts under the content folder, by relative path without extension: "JSON/Items/weapons" is
// content/JSON/Items/weapons.json.
class Resources {
public:
    static bool Exists(std::string_view path);
    // None when there is no such resource; throws IoError when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view path);

    // "content" next to the program, or else in the source tree, until another is set.
    static const std::string& Folder();
    static void SetFolder(std::string folder);
};

}  // namespace engine
