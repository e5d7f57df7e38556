#include "frame/files/controller.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/files/save_context.h"
#include "frame/frame_services.h"
#include "frame/utility.h"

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

// What became of the game files that could not be read in this run.
enum class Damage { none, keptAside, inPlace };

class DamagedFiles {
public:
    void Mark(const std::string& fullpath, Damage damage) {
        const std::lock_guard lock(mutex_);
        damage_[fullpath] = damage;
    }
    Damage Of(const std::string& fullpath) const {
        const std::lock_guard lock(mutex_);
        const auto found = damage_.find(fullpath);
        return found == damage_.end() ? Damage::none : found->second;
    }

private:
    mutable std::mutex mutex_;  // the save thread asks too
    std::map<std::string, Damage> damage_;
};

// Saves of a scene whose data was replaced on disk.
struct Seal {
    bool sealed = false;
    // The sealing scene's game controller object, or none when there was none: then the next one to be
    // destroyed ends the seal.
    engine::WeakRef<engine::GameObject> scene;
    bool hadScene = false;
    std::set<std::string> warned;
};

struct GameFiles {
    LockTable locks;
    DamagedFiles damaged;
    Seal seal;
    SaveContext saveContext;  // last, so that its thread has ended before the others go
};

GameFiles& State() {
    return engine::Service<GameFiles>();
}

using FolderSync = engine::FileSystem::FolderSync;

// Runs on either thread, so it is handed all it needs.
void ThreadedWork(engine::FileSystem& files, LockTable& locks, const DamagedFiles& damaged,
                  const std::string& fullpath, const std::function<std::string()>& serialize,
                  FolderSync folderSync) {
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
        switch (damaged.Of(fullpath)) {
            case Damage::inPlace:
                // The newest data stays in the temporary file, where the next start finds it.
                throw engine::IoError(fullpath +
                                      " could not be read, nor moved aside, and is not written over");
            case Damage::keptAside:
                // Its copies may be all that is left of the player's data: they stay for the rest of the run.
                files.MoveOver(tempPath, fullpath, folderSync);
                break;
            case Damage::none:
                if (files.Exists(fullpath)) {
                    files.Replace(tempPath, fullpath, backupPath, folderSync);
                } else {
                    files.Move(tempPath, fullpath, folderSync);
                }
                files.Delete(backupPath);
                break;
        }
    } catch (const std::exception& error) {
        throw SerializationError("Could not replace Files. Temp path: " + tempPath, error);
    }
}

// Called with the file's lock held, so that the save thread cannot put a new file there in between.
void KeepAside(const std::string& fullpath, const std::exception& error) {
    try {
        const std::string aside = engine::MoveAside(fullpath, "_damaged");
        State().damaged.Mark(fullpath, Damage::keptAside);
        engine::Log::Error(
            fmt::format("Could not read {}; it is kept as {} ({})", fullpath, aside, error.what()));
    } catch (const std::exception& failure) {
        State().damaged.Mark(fullpath, Damage::inPlace);
        engine::Log::Error(fmt::format("Could not read {}, nor move it aside; it is left as it is ({}; {})",
                                       fullpath, error.what(), failure.what()));
    }
}

// False when there is nothing at the path. A file there that gives no record throws, once it is kept aside.
bool ReadGameFile(const std::string& fullpath, std::string_view path, const ReadRecord& read) {
    engine::FileSystem& files = Files::Get();
    const std::lock_guard lock(State().locks.GetLockedFileObject(fullpath));
    const bool folder = files.DirectoryExists(fullpath);
    if (!folder && !files.Exists(fullpath)) return false;
    try {
        if (folder) throw engine::IoError(fmt::format("{} is a folder", fullpath));
        const std::string text = files.ReadAll(fullpath);
        if (text.empty()) throw std::runtime_error(fmt::format("Loading empty json file. File: {}", path));
        if (!read(text)) throw std::runtime_error(fmt::format("The file holds null. File: {}", path));
        return true;
    } catch (const std::exception& error) {
        KeepAside(fullpath, error);
        throw;
    }
}

// False when there is no built-in default, or it holds null.
bool ReadDefault(std::string_view path, const ReadRecord& read) {
    const auto text = engine::Resources::ReadText(path);
    if (!text) return false;
    if (text->empty()) throw std::runtime_error(fmt::format("Loading empty json file. File: {}", path));
    return read(*text);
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

void RecordUnreadable(std::string_view path, const std::exception& error) {
    State().saveContext.AddException({fmt::format("Could not deserialize file: {}", path), error});
}

}  // namespace

Controller::Found Controller::Load(std::string_view path, const Reader& read) {
    Services().ensureSaveUpToDate();
    const std::string fullpath = GetFullPath(path);
    bool damaged = false;
    try {
        if (ReadGameFile(fullpath, path, read)) return Found::record;
        // A copy without its file is what a crash left of the player's data; the default would wipe that out.
        if (LoadACopy(fullpath, read, IfMissing::Skip)) return Found::record;
        // The save thread may have just moved the copy into place.
        if (ReadGameFile(fullpath, path, read)) return Found::record;
    } catch (const std::exception& error) {
        // The file is kept aside now; as for a missing one, its copies come before the default.
        RecordUnreadable(path, error);
        damaged = true;
        if (LoadACopy(fullpath, read, IfMissing::Log)) return Found::record;
    }
    try {
        if (ReadDefault(path, read)) return Found::record;
    } catch (const std::exception& error) {
        RecordUnreadable(path, error);
        if (!damaged && LoadACopy(fullpath, read, IfMissing::Log)) return Found::record;
        return Found::unreadable;
    }
    return damaged ? Found::unreadable : Found::nothing;
}

void Controller::SealSaves() {
    Seal& seal = State().seal;
    seal.sealed = true;
    seal.scene = engine::GameObject::FindWithTag(kGameController);
    seal.hadScene = static_cast<bool>(seal.scene);
    seal.warned.clear();
}

void Controller::Enqueue(std::string_view path, Serializer serialize) {
    const std::string fullpath = GetFullPath(path);
    if (Seal& seal = State().seal; seal.sealed) {
        if (seal.scene || !seal.hadScene) {
            if (seal.warned.insert(fullpath).second)
                engine::Log::Warning("A save of the replaced game was dropped: " + fullpath);
            return;
        }
        seal = {};
    }
    const std::string folder = engine::ParentFolder(fullpath);
    const std::shared_ptr<engine::FileSystem> files = Files::Share();
    auto write = [files, &state = State(), fullpath, serialize = std::move(serialize)] {
        ThreadedWork(*files, state.locks, state.damaged, fullpath, serialize, FolderSync::byCaller);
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
    ThreadedWork(Files::Get(), State().locks, State().damaged, fullpath, serialize, FolderSync::now);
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
    if (gameObject().name() != kGameController) return;
    State().saveContext.Stop();
    if (Seal& seal = State().seal; seal.sealed && !seal.hadScene) seal = {};
}

}  // namespace emberlore
