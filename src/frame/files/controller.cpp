#include "frame/files/controller.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/files/save_context.h"
#include "frame/utility.h"
#include "services/save/save_migration.h"

namespace emberlore {
namespace {

using engine::Files;
using ReadRecord = std::function<bool(std::string_view)>;

constexpr std::chrono::seconds kFlushTimeout(15);

// One lock for each path. Only the writer holds two, the temporary file's and then the file's own.
class LockTable {
public:
    std::mutex& GetLockedFileObject(const std::string& key) {
        const std::lock_guard lock(mutex_);
        return locks_[key];
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::mutex> locks_;
};

struct GameFiles {
    LockTable locks;
    SaveContext saveContext;  // last, so that its thread has ended before the locks go
};

GameFiles& State() {
    return engine::Service<GameFiles>();
}

using FolderSync = engine::FileSystem::FolderSync;

// Runs on either thread, so it is handed all it needs.
void ThreadedWork(engine::FileSystem& files, LockTable& locks, const std::string& fullpath,
                  const std::function<std::string()>& serialize, FolderSync folderSync) {
    const std::string tempPath = Controller::GetTempPath(fullpath);
    const std::lock_guard tempLock(locks.GetLockedFileObject(tempPath));
    try {
        files.CreateDirectories(engine::ParentFolder(fullpath));
        files.WriteAll(tempPath, serialize());
    } catch (const std::exception& error) {
        throw SerializationError("Could not serialize File. Temp path: " + tempPath, error);
    }

    const std::lock_guard fileLock(locks.GetLockedFileObject(fullpath));
    try {
        const std::string backupPath = Controller::GetBackupPath(fullpath);
        if (files.Exists(fullpath)) {
            files.Replace(tempPath, fullpath, backupPath, folderSync);
        } else {
            files.Move(tempPath, fullpath, folderSync);
        }
        files.Delete(backupPath);
    } catch (const std::exception& error) {
        throw SerializationError("Could not replace Files. Temp path: " + tempPath, error);
    }
}

// None when the file does not exist. The lock is released before the text is parsed or another file is tried.
std::optional<std::string> ReadLocked(const std::string& path) {
    const std::lock_guard lock(State().locks.GetLockedFileObject(path));
    if (!Files::Get().Exists(path)) return std::nullopt;
    return Files::Get().ReadAll(path);
}

enum class IfMissing { Log, Skip };

bool LoadFallbackJson(const std::string& tmpPath, const ReadRecord& read, IfMissing ifMissing) {
    try {
        const auto text = ReadLocked(tmpPath);
        if (!text && ifMissing == IfMissing::Skip) return false;
        if (!text) throw engine::IoError("The file does not exist");
        if (text->empty() || !read(*text)) throw std::runtime_error("Fallback-file is empty");
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(SerializationError("Could not load fallback-file: " + tmpPath, error).what());
        return false;
    }
}

bool LoadACopy(const std::string& fullpath, const ReadRecord& read, IfMissing ifMissing) {
    return LoadFallbackJson(Controller::GetTempPath(fullpath), read, ifMissing) ||
           LoadFallbackJson(Controller::GetBackupPath(fullpath), read, ifMissing);
}

}  // namespace

void Controller::Load(std::string_view path, const Reader& read) {
    SaveMigration::EnsureUpToDate();
    const std::string fullpath = GetFullPath(path);
    try {
        auto text = ReadLocked(fullpath);
        // A copy without its file is what a crash left of the player's data; the default would wipe that out.
        if (!text && LoadACopy(fullpath, read, IfMissing::Skip)) return;
        // The save thread may have just moved the copy into place.
        if (!text) text = ReadLocked(fullpath);
        if (!text) text = engine::Resources::ReadText(path);
        if (!text) return;
        if (text->empty()) throw std::runtime_error(fmt::format("Loading empty json file. File: {}", path));
        read(*text);
    } catch (const std::exception& error) {
        State().saveContext.AddException({fmt::format("Could not deserialize file: {}", path), error});
        LoadACopy(fullpath, read, IfMissing::Log);
    }
}

void Controller::Enqueue(std::string_view path, Serializer serialize) {
    const std::string fullpath = GetFullPath(path);
    const std::string folder = engine::ParentFolder(fullpath);
    const std::shared_ptr<engine::FileSystem> files = Files::Share();
    auto write = [files, &locks = State().locks, fullpath, serialize = std::move(serialize)] {
        ThreadedWork(*files, locks, fullpath, serialize, FolderSync::byCaller);
    };
    auto syncFolder = [files, folder] {
        try {
            files->SyncFolder(folder);
        } catch (const std::exception& error) {
            throw SerializationError("Could not sync folder: " + folder, error);
        }
    };
    State().saveContext.Enqueue({fullpath, std::move(write), false, folder, std::move(syncFolder)});
}

void Controller::WriteNow(const std::string& fullpath, const Serializer& serialize) {
    ThreadedWork(Files::Get(), State().locks, fullpath, serialize, FolderSync::now);
}

void Controller::InitializeThread() {
    State().saveContext.Start();
}

bool Controller::IsSaving() {
    return State().saveContext.IsSaving();
}

void Controller::FlushSaves() {
    State().saveContext.Flush(kFlushTimeout);
}

std::vector<SerializationError> Controller::GetExceptions() {
    return State().saveContext.TakeExceptions();
}

bool Controller::JsonExists(std::string_view fileName) {
    return Files::Get().Exists(GetFullPath(fileName));
}

bool Controller::DeleteJsons(std::string_view path) {
    const std::string folder = engine::AppPaths::Current().dataDir + std::string(path);
    std::vector<std::string> files;
    bool complete = engine::Guard("DeleteJsons", [&] { files = Files::Get().ListFilesRecursive(folder); });
    for (const std::string& file : files) {
        complete &= engine::Guard("DeleteJsons", [&] { Files::Get().Delete(file); });
    }
    return complete;
}

std::string Controller::GetFullPath(std::string_view path) {
    return fmt::format("{}/{}.json", engine::AppPaths::Current().dataDir, path);
}

void Controller::OnDestroy() {
    if (gameObject().name() == kGameController) State().saveContext.Stop();
}

}  // namespace emberlore
