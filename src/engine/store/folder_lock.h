#pragma once

#include <string>
#include <string_view>

namespace engine {

// Keeps other runs of the game off a folder while it lives: an advisory lock on a file in the folder, which
// the system lets go by itself when the program ends or crashes. Two games on one folder would write the same
// temporary files and lose each other's saves.
class FolderLock {
public:
    static constexpr std::string_view kFileName = "game.lock";

    // Throws InUseError at once when another holds the folder, IoError when the lock file cannot be made.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace engine
