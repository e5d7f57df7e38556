/*
 * Works out where the game reads its content and where it writes its data. The content folder is
 * found when the shared Folders object is made, while the app's folders stay unset until Set is
 * called. Resource lookups build a path below the content folder and read it through the installed
 * file system.
 */
#include "engine/store/paths.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "engine/store/file_system.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FindContentFolder() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / "content";
    // The error is tested first: when the link cannot be read, the path is just the relative
    // "content", which must not be looked up in the working directory.
    return !error && fs::is_directory(installed, error) ? installed.string()
                                                        : EMBERLORE_SOURCE_DIR "/content";
}

struct Folders {
    std::optional<AppPaths> app;
    std::string content = FindContentFolder();
};

// With HOME=/home/ann and the variable unset, ".cache" and "game" give /home/ann/.cache/game.
// Gives nullopt when neither variable helps.
std::optional<std::string> UserFolder(const char* variable, std::string_view belowHome,
                                      std::string_view appName) {
    // The XDG rules say to ignore a relative path.
    if (const std::string base = EnvironmentVariable(variable); base.starts_with('/')) {
        return fmt::format("{}/{}", base, appName);
    }
    const std::string home = EnvironmentVariable("HOME");
    if (home.empty()) return std::nullopt;
    return fmt::format("{}/{}/{}", home, belowHome, appName);
}

std::string ResourceFile(std::string_view path) {
    return fmt::format("{}/{}.json", Resources::Folder(), path);
}

}  // namespace

const AppPaths& AppPaths::Current() {
    const auto& paths = Service<Folders>().app;
    if (!paths) throw std::logic_error("No data folder is set");
    return *paths;
}

void AppPaths::Set(AppPaths paths) {
    Service<Folders>().app = std::move(paths);
}

AppPaths AppPaths::ForUser(const std::string& appName, const std::string& dataDirOverride) {
    const auto data =
        dataDirOverride.empty() ? UserFolder("XDG_DATA_HOME", ".local/share", appName) : dataDirOverride;
    if (!data) throw IoError("Neither XDG_DATA_HOME nor HOME names a place for the data folder");
    // The override moves only the data folder. The cache goes below it, as /tmp/run/cache for
    // /tmp/run, only when the environment names no place.
    return {*data, UserFolder("XDG_CACHE_HOME", ".cache", appName).value_or(*data + "/cache")};
}

bool Resources::Exists(std::string_view path) {
    return Files::Get().Exists(ResourceFile(path));
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    if (!Exists(path)) return std::nullopt;
    return Files::Get().ReadAll(ResourceFile(path));
}

const std::string& Resources::Folder() {
    return Service<Folders>().content;
}

void Resources::SetFolder(std::string folder) {
    Service<Folders>().content = std::move(folder);
}

}  // namespace engine
