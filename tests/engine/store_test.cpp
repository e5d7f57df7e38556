#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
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

    Prefs::Save();
    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("gold"));
}

TEST_F(PrefsTest, ChangesAreSavedByThemselves) {
    const std::function<void()> occasions[] = {
        [&] { engine().events().sceneChanged.Raise(); },
        [&] { engine().NotifyPause(true); },
        [&] { engine().NotifyQuit(); },
        [&] { engine_.reset(); },
    };
    int gold = 0;
    for (const auto& occasion : occasions) {
        Prefs::SetInt("gold", ++gold);
        occasion();
        EXPECT_THAT(store_->Load(), ElementsAre(Pair("gold", gold)));
    }
}

struct FullDiskStore : MemoryPreferenceStore {
    void Commit(const PreferenceChanges& changes) override {
        if (std::this_thread::get_id() != mainThread) ++backgroundCommits;
        if (full) throw IoError("disk full");
        MemoryPreferenceStore::Commit(changes);
    }
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> backgroundCommits = 0;
    bool full = true;
};

TEST_F(PrefsTest, SteadyChangesAreSavedWithinASecondAndAFailedSaveLosesNothing) {
    const auto store = std::make_shared<FullDiskStore>();
    Prefs::Install(store);
    Prefs::SetInt("gold", 5);
    for (int frame = 1; frame <= 60; ++frame) {
        Prefs::SetInt("frame", frame);
        Step();
    }
    EXPECT_THROW(Prefs::Save(), IoError);
    EXPECT_EQ(store->backgroundCommits, 1);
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
    auto Open() { return SqlitePreferenceStore::OpenOrStartAfresh(path_); }

    const std::string path_ = DataPath("prefs");
};

TEST_F(SqliteStoreTest, ValuesComeBackExactly) {
    const std::string text("ü'\0x", 5);
    Open()->Commit({{"int", -2147483647}, {"float", 0.1f}, {"text", text}, {"empty", ""}, {"gone", 1}});
    Open()->Commit({{"gone", std::nullopt}, {"nan", NAN}});
    RunSql("INSERT INTO preferences VALUES('a','int','five'), ('b','int',5000000000), ('c','text',1)");
    EXPECT_EQ(Open()->Load(),
              (PreferenceValues{
                  {"int", -2147483647}, {"float", 0.1f}, {"text", text}, {"empty", ""}, {"nan", 0.0f}}));
}

TEST_F(SqliteStoreTest, ACommitThatFailsHalfWayChangesNothing) {
    const auto store = Open();
    RunSql(
        "CREATE TRIGGER t BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); "
        "END");
    EXPECT_THROW(store->Commit({{"a", 1}, {"b", 2}}), IoError);
    store->Commit({{"c", 3}});
    EXPECT_THAT(Open()->Load(), ElementsAre(Pair("c", 3)));
}

TEST_F(SqliteStoreTest, AnUnusableFileIsMovedAsideUntouched) {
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
    EXPECT_THAT(std::vector(steps.end() - 3, steps.end()),
                ElementsAre(Pair(FaultyFiles::Step::Sync, DataPath("tmp")),
                            Pair(FaultyFiles::Step::Rename, DataPath("save")),
                            Pair(FaultyFiles::Step::Sync, AppPaths::Current().dataDir)));
}

TEST_F(FilesTest, FailuresAreReportedAndHarmNothing) {
    WriteDataFile("a", "1");
    WriteDataFile("sub/b", "2");
    FileSystem& files = Files::Get();
    EXPECT_THROW(files.Move(DataPath("a"), DataPath("sub/b")), IoError);
    EXPECT_THROW(files.ReadAll(DataPath("sub")), IoError);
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
        setenv("XDG_DATA_HOME", "relative", 1);
        unsetenv("XDG_CACHE_HOME");
        print("");
        std::_Exit(0);
    };
    EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0),
                "mine /cache/game;/data/game /cache/game;/home/.local/share/game /home/.cache/game;");
}

}  // namespace
}  // namespace engine
