#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/file_system.h"

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = fmt::format("{}/{}", folder, kFileName);
    do {
        descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) throw IoError(fmt::format("Could not open {}: {}", path, std::strerror(errno)));

    // flock, not fcntl: its lock belongs to this open file, so a second game in the same process (a test)
    // is kept off as well.
    int result = 0;
    do {
        result = flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    const int error = errno;
    close(descriptor_);
    if (error == EWOULDBLOCK) throw InUseError(fmt::format("{} is locked", path));
    throw IoError(fmt::format("Could not lock {}: {}", path, std::strerror(error)));
}

FolderLock::~FolderLock() {
    close(descriptor_);  // lets go of the lock
}

}  // namespace engine
