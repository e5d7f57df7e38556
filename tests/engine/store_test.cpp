/*
 * Checks how preferences and files survive trouble: commits that fail, a SQLite store that is
 * spoiled, busy or killed half way, and the file operations and folder lock beside it. Failures
 * are brought about for real, by a store that refuses commits, a trigger inside the database, a
 * second connection holding a lock or a child process ended by a signal. Results are often read
 * back through a newly opened store, so they show what reached the file rather than what was held
 * in memory.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "engine/store/folder_lock.h"
#include "engine/store/paths.h"
#include "engine/store/sqlite_preference_store.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing_support::FaultyFiles;

using PrefsTest = testing_support::EngineTest;

TEST_F(PrefsTest, MissingValuesAndThoseOfAnotherKindReadAsNothing) {
    Prefs::SetInt("gold", 5);
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
    EXPECT_EQ(Prefs::GetFloat("gold"), 0.0f);
    EXPECT_EQ(Prefs::GetString("gone"), "");
    EXPECT_THAT(Prefs::Keys(), ElementsAre("gold"));

    // gold has been saved, so it is gone after the restart just when the later deletion, for which
    // the test calls no Save, has reached the store as well.
    Prefs::Save();
    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("gold"));
}

// Fails its commits while full, and tells the main thread's commits from the others.
class FullDiskStore : public MemoryPreferenceStore {
public:
    PreferenceValues Load() override {
        const std::lock_guard lock(mutex_);
        return MemoryPreferenceStore::Load();
    }
    void Commit(const PreferenceChanges& changes) override {
        const std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() != mainThread_) ++backgroundCommits_;
        // Counted and announced before the disk is found full, so failed attempts count too. The
        // lock is held until the values are stored: whoever sees the new count and then calls Load
        // gets them.
        committed_.notify_all();
        if (full) throw IoError("disk full");
        MemoryPreferenceStore::Commit(changes);
    }
    // Waits for that many, but not for ever.
    int BackgroundCommits(int awaited = 0) {
        std::unique_lock lock(mutex_);
        committed_.wait_for(lock, std::chrono::seconds(10), [&] { return backgroundCommits_ >= awaited; });
        return backgroundCommits_;
    }

    std::atomic<bool> full = true;

private:
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable committed_;
    int backgroundCommits_ = 0;
};

TEST_F(PrefsTest, ChangesAreSavedByThemselves) {
    const auto store = std::make_shared<FullDiskStore>();
    store->full = false;
    Prefs::Install(store);
    // A scene change leaves the commit to a thread of its own.
    const std::pair<std::function<void()>, int> occasions[] = {
        {[&] { engine().events().sceneChanged.Raise(); }, 1},
        {[&] { engine().NotifyPause(true); }, 0},
        {[&] { engine().NotifyQuit(); }, 0},
        {[&] { engine_.reset(); }, 0},
    };
    int gold = 0;
    // The engine is destroyed by the last occasion, so none may follow it.
    for (const auto& [occasion, backgroundCommits] : occasions) {
        Prefs::SetInt("gold", ++gold);
        const int before = store->BackgroundCommits();
        occasion();
        EXPECT_EQ(store->BackgroundCommits(before + backgroundCommits), before + backgroundCommits) << gold;
        EXPECT_THAT(store->Load(), ElementsAre(Pair("gold", gold)));
    }
}

TEST_F(PrefsTest, SteadyChangesAreSavedWithinASecondAndAFailedSaveLosesNothing) {
    const auto store = std::make_shared<FullDiskStore>();
    Prefs::Install(store);
    Prefs::SetInt("gold", 5);
    // gold is set once and frame in every frame: changes that keep coming must not put the save
    // off for ever.
    for (int frame = 1; frame <= 60; ++frame) {
        Prefs::SetInt("frame", frame);
        Step();
    }
    EXPECT_THROW(Prefs::Save(), IoError);
    // The save in the background failed and was logged; the one on this thread threw to its caller
    // and is not counted. Both leave their changes waiting, which is why gold is there once the
    // disk has room.
    EXPECT_EQ(store->BackgroundCommits(), 1);
    EXPECT_EQ(logs_.Count(LogType::Exception, "disk full"), 1);

    store->full = false;
    Prefs::Save();
    EXPECT_THAT(store->Load(), ElementsAre(Pair("frame", 60), Pair("gold", 5)));
}

class SqliteStoreTest : public testing_support::EngineTest {
protected:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    // Runs SQL as another program would; its connection lasts as long as the result.
    Database RunSql(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(path_.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        return {database, sqlite3_close};
    }
    // Used within one expression, the store closes at its end and the next Open reads the file
    // again.
    auto Open() { return SqlitePreferenceStore::OpenOrStartAfresh(path_); }

    const std::string path_ = DataPath("prefs");
};

TEST_F(SqliteStoreTest, ValuesComeBackExactly) {
    // The length is given because of the zero byte in the middle: two bytes of ü, the quote, the
    // zero and the x make 5.
    const std::string text("ü'\0x", 5);
    Open()->Commit({{"int", -2147483647}, {"float", 0.1f}, {"text", text}, {"empty", ""}, {"gone", 1}});
    Open()->Commit({{"gone", std::nullopt}, {"nan", NAN}});
    // Rows whose value does not fit their kind, a word or a number over 32 bits as an int and a
    // number as text, are left out on loading. NaN comes back as 0 since SQLite stores it as NULL.
    RunSql("INSERT INTO preferences VALUES('a','int','five'), ('b','int',5000000000), ('c','text',1)");
    EXPECT_EQ(Open()->Load(),
              (PreferenceValues{
                  {"int", -2147483647}, {"float", 0.1f}, {"text", text}, {"empty", ""}, {"nan", 0.0f}}));
}

TEST_F(SqliteStoreTest, ACommitThatFailsHalfWayChangesNothing) {
    const auto store = Open();
    // FAIL stops the statement but undoes nothing, so whatever was written before it stays until
    // the store itself rolls back. That c can be committed afterwards shows that no transaction
    // was left open.
    RunSql(
        "CREATE TRIGGER t BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); "
        "END");
    EXPECT_THROW(store->Commit({{"a", 1}, {"b", 2}}), IoError);
    store->Commit({{"c", 3}});
    EXPECT_THAT(Open()->Load(), ElementsAre(Pair("c", 3)));
}

TEST_F(SqliteStoreTest, AnUnusableFileIsMovedAsideUntouched) {
    // Bytes that are no database, a version number that the store does not accept and a missing
    // table. All three files are set aside under the same time, so the second and third get a
    // number.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"", [&] { WriteDataFile("prefs", std::string(500, 'x')); }},
        {"_2", [&] { RunSql("PRAGMA user_version = 2"); }},
        {"_3", [&] { RunSql("ALTER TABLE preferences RENAME TO other"); }},
    };
    for (const auto& [suffix, spoil] : cases) {
        spoil();
        const std::string before = Files::Get().ReadAll(path_);
        const std::string aside = path_ + "_2024_03_09_120000" + suffix;
        const auto store = Open();
        EXPECT_TRUE(store->Load().empty());
        store->Commit({{"gold", 1}});
        EXPECT_EQ(Files::Get().ReadAll(aside), before);
        EXPECT_EQ(logs_.Count(LogType::Error, aside), 1);
    }
}

TEST_F(SqliteStoreTest, AStoreThatAnotherProgramHoldsIsWaitedForAndNeverStartedAfresh) {
    Open()->Commit({{"gold", 5}});
    const std::string before = Files::Get().ReadAll(path_);
    // The lock lasts until this connection closes. A busy file must not be taken for a broken one,
    // or the stored values would be moved away.
    Database otherProgram = RunSql("BEGIN EXCLUSIVE");
    EXPECT_THROW(SqlitePreferenceStore::OpenOrStartAfresh(path_, std::chrono::milliseconds(50)), InUseError);
    EXPECT_EQ(Files::Get().ReadAll(path_), before);
    for (const std::string& file : Files::Get().ListFilesRecursive(DataPath(""))) {
        EXPECT_FALSE(file.starts_with(path_ + "_")) << "nothing is moved aside: " << file;
    }

    // Held for 3 s, within the wait of a start.
    std::thread release([&otherProgram] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        otherProgram.reset();
    });
    const auto store = Open();
    release.join();
    EXPECT_THAT(store->Load(), ElementsAre(Pair("gold", 5)));
    EXPECT_EQ(logs_.Count(LogType::Error), 0);
}

// The default VFS, counting the syncs of the store's file and of its log while it is installed.
class SyncCountingVfs {
public:
    SyncCountingVfs() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "sync-counting";
        baseFileSize_ = base_->szOsFile;
        // SQLite sets aside this many bytes for each open file, so the extra ones past the base's
        // own part hold a Kind.
        vfs_.szOsFile = base_->szOsFile + static_cast<int>(sizeof(Kind));
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Files opened through this object use its method tables until they are closed, so every store
    // has to be closed before it goes.
    ~SyncCountingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    // Since the last call.
    std::pair<int, int> TakeStoreAndLogSyncs() {
        return {std::exchange(syncs_[0], 0), std::exchange(syncs_[1], 0)};
    }

private:
    // Behind the base VFS's own file: which count a sync goes to, and the methods it wraps.
    struct Kind {
        int* syncs;
        const sqlite3_io_methods* methods;
    };
    // xSync is handed the file and its flags, nothing else, so the Kind is found from the file's
    // address, and the base's size has to be static.
    static Kind& KindOf(sqlite3_file* file) {
        return *reinterpret_cast<Kind*>(reinterpret_cast<char*>(file) + baseFileSize_);
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        SyncCountingVfs& self = *static_cast<SyncCountingVfs*>(vfs->pAppData);
        const int result = self.base_->xOpen(self.base_, name, file, flags, outFlags);
        if (result != SQLITE_OK || !file->pMethods) return result;
        int* syncs = flags & SQLITE_OPEN_MAIN_DB ? &self.syncs_[0]
                     : flags & SQLITE_OPEN_WAL   ? &self.syncs_[1]
                                                 : nullptr;
        if (!syncs) return result;
        KindOf(file) = {syncs, file->pMethods};
        // The log's methods are not the file's.
        auto [methods, isNew] = self.methods_.try_emplace(file->pMethods, *file->pMethods);
        // A plain function pointer cannot capture, so count and wrapped method come from the
        // file's Kind.
        methods->second.xSync = [](sqlite3_file* synced, int syncFlags) {
            ++*KindOf(synced).syncs;
            return KindOf(synced).methods->xSync(synced, syncFlags);
        };
        // Stays valid when more entries are added, as a map does not move them.
        file->pMethods = &methods->second;
        return result;
    }

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods_;
    int syncs_[2] = {0, 0};
    static inline int baseFileSize_ = 0;
};

TEST_F(SqliteStoreTest, ACommitSyncsNothingAndADurableSaveSyncsTheLogOnce) {
    SyncCountingVfs vfs;
    Prefs::Install(Open());
    EXPECT_EQ(vfs.TakeStoreAndLogSyncs(), std::pair(0, 0)) << "an empty store has nothing to lose";
    Prefs::SetInt("gold", 1);
    Prefs::Save();
    EXPECT_EQ(vfs.TakeStoreAndLogSyncs(), std::pair(0, 0));
    Prefs::SetInt("gold", 2);
    Prefs::SaveDurably();
    EXPECT_EQ(vfs.TakeStoreAndLogSyncs(), std::pair(0, 1));
    Prefs::SaveDurably();
    EXPECT_EQ(vfs.TakeStoreAndLogSyncs(), std::pair(0, 1)) << "also what an earlier save left unsynced";

    engine_.reset();
    EXPECT_EQ(vfs.TakeStoreAndLogSyncs(), std::pair(1, 1)) << "closing checkpoints the log into the file";
    EXPECT_THAT(Open()->Load(), ElementsAre(Pair("gold", 2)));
}

// Runs `work` in a child process, which reports each step it has done with a byte, and kills the child
// once it has reported `steps` of them.
void KillAfter(int steps, const std::function<void(const std::function<void()>& report)>& work) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe[0]);
        // The child must not return or throw into the copied test run, so it ends here in each
        // case, and _exit skips the clean-up inherited from the parent.
        try {
            work([&] { (void)!write(pipe[1], "x", 1); });
        } catch (...) {
        }
        // Killed before this, unless the work ended early.
        _exit(1);
    }
    // While the parent held this end open, read would wait for ever if the child ended early,
    // rather than return 0.
    close(pipe[1]);
    char step = 0;
    for (int done = 0; done < steps && read(pipe[0], &step, 1) == 1; ++done) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
}

TEST_F(SqliteStoreTest, AKilledGameKeepsTheOldOrTheNewValuesAndAfterADurableSaveTheNew) {
    Open()->Commit({{"gold", 0}, {"silver", 0}});
    // Killed at once after a commit, or some way into the next: never checkpointed.
    for (const int commits : {1, 2, 50}) {
        KillAfter(commits, [&](const auto& report) {
            const auto store = Open();
            for (int round = 1;; ++round) {
                store->Commit({{"gold", round}, {"silver", round}});
                report();
            }
        });
        // The log outlives the child, whose store was never closed, and the next Open recovers
        // from it.
        EXPECT_TRUE(Files::Get().Exists(path_ + "-wal"));
        const PreferenceValues values = Open()->Load();
        // At least, not exactly: the child goes on committing until the signal arrives. Equal
        // values show that no commit is seen by half.
        EXPECT_GE(std::get<int>(values.at("gold")), commits);
        EXPECT_EQ(values.at("gold"), values.at("silver"));
    }

    KillAfter(1, [&](const auto& report) {
        Prefs::Install(Open());
        Prefs::SetInt("gold", -1);
        Prefs::DeleteKey("silver");
        Prefs::SaveDurably();
        report();
        // Keeps the child from leaving this function, which could close the store before the
        // signal comes.
        pause();
    });
    EXPECT_EQ(Open()->Load(), (PreferenceValues{{"gold", -1}}));
}

using FilesTest = testing_support::EngineTest;

TEST_F(FilesTest, AReplaceSyncsTheContentBeforeItsNameAndKeepsABackup) {
    WriteDataFile("save", "old");
    WriteDataFile("tmp", "new");
    WriteDataFile("backup", "stale");
    std::vector<std::pair<FaultyFiles::Step, std::string>> steps;
    FaultyFiles files([&](auto step, const std::string& path) { steps.emplace_back(step, path); });
    files.Replace(DataPath("tmp"), DataPath("save"), DataPath("backup"));

    EXPECT_EQ(files.ReadAll(DataPath("save")), "new");
    EXPECT_EQ(files.ReadAll(DataPath("backup")), "old");
    // The content must be on disk before the name points to it, or a power cut could leave save
    // empty or cut short. Syncing the folder then makes the rename itself last. Steps before these
    // three are left open.
    EXPECT_THAT(std::vector(steps.end() - 3, steps.end()),
                ElementsAre(Pair(FaultyFiles::Step::Sync, DataPath("tmp")),
                            Pair(FaultyFiles::Step::Rename, DataPath("save")),
                            Pair(FaultyFiles::Step::Sync, AppPaths::Current().dataDir)));
}

TEST_F(FilesTest, FailuresAreReportedAndHarmNothing) {
    WriteDataFile("a", "1");
    WriteDataFile("sub/b", "2");
    FileSystem& files = Files::Get();
    // A plain rename would replace the target; Move refuses, and sub/b keeps its content.
    EXPECT_THROW(files.Move(DataPath("a"), DataPath("sub/b")), IoError);
    EXPECT_THROW(files.ReadAll(DataPath("sub")), IoError);
    // Each write to this device fails as if the disk were full.
    EXPECT_THROW(files.WriteAll("/dev/full", "x"), IoError);
    EXPECT_THAT(files.ListFilesRecursive(DataPath("")), ElementsAre(DataPath("a"), DataPath("sub/b")));
    EXPECT_EQ(files.ReadAll(DataPath("sub/b")), "2");
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATime) {
    auto first = std::make_unique<FolderLock>(DataPath(""));
    EXPECT_THROW(FolderLock second(DataPath("")), InUseError);
    first.reset();
    EXPECT_NO_THROW(FolderLock again(DataPath("")));
    EXPECT_THROW(FolderLock missing(DataPath("no/such/folder")), IoError);
}

TEST(AppPathsDeathTest, FoldersFollowTheOptionThenXdgThenHome) {
    // In a child process, so that the environment of the other tests stays as it is.
    const auto printFolders = [] {
        const auto print = [](const std::string& option) {
            const auto paths = AppPaths::ForUser("game", option);
            std::fprintf(stderr, "%s %s;", paths.dataDir.c_str(), paths.cacheDir.c_str());
        };
        setenv("HOME", "/home", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        setenv("XDG_CACHE_HOME", "/cache", 1);
        print("mine");
        print("");
        // XDG folders have to be absolute, so a relative one counts as unset and HOME decides.
        setenv("XDG_DATA_HOME", "relative", 1);
        unsetenv("XDG_CACHE_HOME");
        print("");
        std::_Exit(0);
    };
    // The option replaces the data folder alone; the cache folder still comes from XDG.
    EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0),
                "mine /cache/game;/data/game /cache/game;/home/.local/share/game /home/.cache/game;");
}

}  // namespace
}  // namespace engine
