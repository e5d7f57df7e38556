#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failed file operation; the text names the operation and the path, and the cause.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every write of game data goes through this, so tests can make it fail or "crash" at any step. Paths are
// full paths. Every operation throws IoError on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) const = 0;  // a file (not a folder)
    virtual bool DirectoryExists(const std::string& path) const = 0;
    virtual std::string ReadAll(const std::string& path) const = 0;
    // Creates or truncates the file and writes data; with durable set the data is on disk on return (fsync).
    virtual void WriteAll(const std::string& path, const std::string& data, bool durable = false) = 0;
    virtual void Append(const std::string& path, const std::string& data) = 0;
    virtual void CreateDirectories(const std::string& path) = 0;
    // Renames from to to; fails when to exists.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    // Puts source in place of destination, keeping the old destination as backup (when backup is not empty).
    // Atomic and durable: after a crash at any point destination holds either the old or the new content.
    virtual void Replace(const std::string& source, const std::string& destination,
                         const std::string& backup) = 0;
    virtual void Delete(const std::string& path) = 0;
    // Every file below folder, subfolders included, as full paths in a stable order.
    virtual std::vector<std::string> ListFilesRecursive(const std::string& folder) const = 0;
};

// The file system the game writes through; tests install a fake. Never null: the real one serves by default.
class Files {
public:
    static FileSystem& Get();
    // Installs a file system (not owned); null goes back to the real one.
    static void Install(FileSystem* fs);
};

}  // namespace engine
