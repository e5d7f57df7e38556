/*
 * Gives the engine its file access, with failures reported as IoError and replacements arranged to
 * survive a power cut. Reads, writes and syncs go through a short-lived descriptor whose system
 * calls share one retry and error path; folder work uses std::filesystem. Every kind of move ends
 * in the same sequence: sync the content, rename, then sync the folder if asked. The free
 * functions at the end build on whichever file system is installed.
 */
#include "engine/store/file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/service.h"
#include "engine/platform/clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read and write for everyone, which the process's umask then narrows.
constexpr mode_t kNewFileMode = 0666;
constexpr size_t kReadChunk = 64 * 1024;

void ThrowIfFailed(std::error_code error, std::string_view operation, const std::string& path) {
    if (error) throw IoError(fmt::format("Could not {} {}: {}", operation, path, error.message()));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path_(path) {
        // If open fails, the constructor throws and the destructor does not run, so there is never
        // an invalid descriptor to close.
        descriptor_ = Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode); });
    }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadToEnd() {
        std::string data;
        char chunk[kReadChunk];
        // A count of 0 is the end of the file and ends the loop; errors have already thrown inside
        // Call, so count is positive in the body.
        while (const ssize_t count = Call("read", [&] { return read(descriptor_, chunk, sizeof chunk); })) {
            data.append(chunk, static_cast<size_t>(count));
        }
        return data;
    }

    void Write(std::string_view data) {
        while (!data.empty()) {
            // The system may take only part of the data: if 4096 of 10000 bytes are written, the
            // next round offers the remaining 5904.
            const ssize_t count = Call("write", [&] { return write(descriptor_, data.data(), data.size()); });
            data.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() {
        // Some file systems cannot sync a folder and say so with EINVAL; there is nothing more to do on
        // those.
        Call("sync", [&] { return fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    // Repeats a system call that a signal interrupted, and throws when it fails.
    template <class SystemCall>
    std::invoke_result_t<SystemCall> Call(std::string_view operation, SystemCall call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            // On EINTR nothing is thrown and the loop makes the call again. Any other error leaves
            // by exception, so callers never see a negative result.
            if (errno != EINTR) ThrowIfFailed({errno, std::generic_category()}, operation, path_);
        }
    }

    std::string path_;
    int descriptor_ = -1;
};

struct InstalledFiles {
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
};

}  // namespace

bool FileSystem::Exists(const std::string& path) const {
    // A path that cannot be examined counts as not existing instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FileSystem::DirectoryExists(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> FileSystem::ListFilesRecursive(const std::string& folder) const {
    std::vector<std::string> files;
    if (!DirectoryExists(folder)) return files;
    std::error_code error;
    // A failed increment also ends the loop, so the error has to be checked after it; otherwise a
    // partial list would pass for a complete one.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (Exists(entry->path())) files.push_back(entry->path());
    }
    ThrowIfFailed(error, "list", folder);
    // Directory order is unspecified; sorting gives the same list on every run.
    std::ranges::sort(files);
    return files;
}

std::string FileSystem::ReadAll(const std::string& path) const {
    return OpenFile(path, O_RDONLY).ReadToEnd();
}

void FileSystem::WriteAll(const std::string& path, std::string_view data) {
    // O_TRUNC empties the file before the first byte is written, so a failure midway loses the old
    // content. Replace is the way to keep it.
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(data);
}

void FileSystem::Append(const std::string& path, std::string_view data) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(data);
}

void FileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    ThrowIfFailed(error, "create", path);
}

void FileSystem::Delete(const std::string& path) {
    std::error_code error;
    // Removes a folder with all it contains. A path that does not exist is no error, which Replace
    // relies on when there is no backup yet.
    fs::remove_all(path, error);
    ThrowIfFailed(error, "delete", path);
}

void FileSystem::Move(const std::string& source, const std::string& destination, FolderSync folderSync) {
    // A rename would silently take the place of an existing file, so this is refused beforehand.
    // Exists is true for regular files only, hence the second test for folders.
    if (Exists(destination) || DirectoryExists(destination)) {
        ThrowIfFailed(std::make_error_code(std::errc::file_exists), "move to", destination);
    }
    RenameDurably(source, destination, folderSync);
}

void FileSystem::MoveOver(const std::string& source, const std::string& destination, FolderSync folderSync) {
    RenameDurably(source, destination, folderSync);
}

void FileSystem::Replace(const std::string& source, const std::string& destination, const std::string& backup,
                         FolderSync folderSync) {
    // An old backup has to go first, as neither a hard link nor a plain copy can be made onto an
    // existing name.
    Delete(backup);
    // Not a rename: the destination has to exist at every moment.
    LinkOrCopy(destination, backup);
    // The rename only points the destination's name at the new file; the backup, even as a hard
    // link, keeps the old content.
    RenameDurably(source, destination, folderSync);
}

void FileSystem::RenameDurably(const std::string& source, const std::string& destination,
                               FolderSync folderSync) {
    // The content first, or a power cut could leave the new name on an empty file.
    Sync(source);
    Rename(source, destination);
    // The new name is an entry in the folder, so it needs a sync of its own to outlast a power
    // cut.
    if (folderSync == FolderSync::now) Sync(ParentFolder(destination));
}

void FileSystem::Sync(const std::string& path) {
    OpenFile(path, O_RDONLY).Sync();
}

void FileSystem::Rename(const std::string& source, const std::string& destination) {
    std::error_code error;
    fs::rename(source, destination, error);
    ThrowIfFailed(error, "rename", source);
}

void FileSystem::LinkOrCopy(const std::string& source, const std::string& destination) {
    std::error_code error;
    fs::create_hard_link(source, destination, error);
    // The copy is for file systems without hard links. It sets error anew, so a failed link
    // followed by a good copy does not throw.
    if (error) fs::copy_file(source, destination, error);
    ThrowIfFailed(error, "copy", source);
}

std::shared_ptr<FileSystem> Files::Share() {
    // The caller gets a share of the ownership, so its file system stays alive even if Install
    // puts in another.
    return Service<InstalledFiles>().files;
}

void Files::Install(std::shared_ptr<FileSystem> files) {
    Service<InstalledFiles>().files = std::move(files);
}

std::string ParentFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare "save.dat" has an empty parent path, which could not be opened for syncing; "." names
    // the same folder.
    return parent.empty() ? "." : parent.string();
}

std::string MoveAside(const std::string& path, std::string_view label) {
    FileSystem& files = Files::Get();
    const std::string stem =
        path + std::string(label) + Clock::Current().LocalNow().Format("_yyyy_MM_dd_HHmmss");
    std::string aside = stem;
    // The stamp is only exact to the second, so a taken name gets _2, then _3, until one is free;
    // Move would throw on a name in use.
    for (int copy = 2; files.Exists(aside) || files.DirectoryExists(aside); ++copy)
        aside = fmt::format("{}_{}", stem, copy);
    files.Move(path, aside);
    return aside;
}

}  // namespace engine
