#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A failed file operation; the text names the operation, the path and the cause.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another program, or another run of the game, holds what we need; nothing was read or changed.
class InUseError : public IoError {
public:
    using IoError::IoError;
};

// The disk. All game data goes through here, so that tests can override the single steps to fail, stall or
// crash at any of them. Paths are full paths; failures throw IoError; any thread may call.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A file, not a folder.
    bool Exists(const std::string& path) const;
    bool DirectoryExists(const std::string& path) const;
    // Every file below a folder, sorted; none when the folder does not exist.
    std::vector<std::string> ListFilesRecursive(const std::string& folder) const;

    virtual std::string ReadAll(const std::string& path) const;
    virtual void WriteAll(const std::string& path, std::string_view data);
    virtual void Append(const std::string& path, std::string_view data);
    virtual void CreateDirectories(const std::string& path);
    // A file, or a folder with all it holds. Nothing to delete is no error.
    virtual void Delete(const std::string& path);

    // When a rename's new name is on the disk: at once, or once the caller syncs its folder (SyncFolder), so
    // that many renames into one folder share a sync. Either way the content is synced before the rename.
    enum class FolderSync { now, byCaller };

    // Renames a file or folder, durably; fails when the destination exists.
    void Move(const std::string& source, const std::string& destination,
              FolderSync folderSync = FolderSync::now);
    // Renames a file over another, durably: after a crash at any point the destination holds the old or the
    // new content.
    void MoveOver(const std::string& source, const std::string& destination,
                  FolderSync folderSync = FolderSync::now);
    // Puts source in the place of destination, whose old content is kept as backup. After a crash or a power
    // cut at any point, destination holds either the old or the new content.
    void Replace(const std::string& source, const std::string& destination, const std::string& backup,
                 FolderSync folderSync = FolderSync::now);
    // Returns once a folder's list of names is on the disk.
    void SyncFolder(const std::string& folder) { Sync(folder); }

protected:
    // Returns once a file's content, or a folder's list of names, is on the disk.
    virtual void Sync(const std::string& path);
    virtual void Rename(const std::string& source, const std::string& destination);
    virtual void LinkOrCopy(const std::string& source, const std::string& destination);

private:
    void RenameDurably(const std::string& source, const std::string& destination, FolderSync folderSync);
};

// The file system of the running engine: the real one until another is installed.
class Files {
public:
    static FileSystem& Get() { return *Share(); }
    // For another thread, which cannot reach the engine's services itself.
    static std::shared_ptr<FileSystem> Share();
    static void Install(std::shared_ptr<FileSystem> files);
};

std::string ParentFolder(const std::string& path);

// Renames a file or folder to path + label + the local time ("_yyyy_MM_dd_HHmmss"), numbered from _2 when
// that name is taken, and returns the new path. For what cannot be read but must not be lost.
std::string MoveAside(const std::string& path, std::string_view label = {});

}  // namespace engine
