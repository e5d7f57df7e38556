#include "engine/store/sqlite_preference_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/file_system.h"

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
constexpr char kCreateTable[] =
    "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)";
// In the order of PreferenceValue's alternatives.
constexpr std::string_view kKinds[] = {"int", "float", "text"};

// The store holds a few pages, but SQLite would lay out twenty at its first read, each one a page of memory
// more for the start to touch. Only possible before SQLite starts; should it have started, the default stays.
void AllocatePagesAsRead() {
    static std::once_flag once;
    std::call_once(once, [] { (void)sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

// All waiting for locks that other programs hold on the store is SQLite's own, set here once per connection.
// A statement that still finds the store locked when the wait is over fails with SQLITE_BUSY, which Fail
// turns into InUseError: the caller must neither give up on the store nor retry at once.
void WaitForLocks(sqlite3* database, std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(database, static_cast<int>(wait.count()));
}

[[noreturn]] void Fail(sqlite3* database) {
    const std::string message = fmt::format("Preference store: {}", sqlite3_errmsg(database));
    const int code = sqlite3_errcode(database) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw InUseError(message);
    throw IoError(message);
}

class Statement {
public:
    Statement(sqlite3* database, const std::string& sql) : database_(database) {
        Check(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs a statement that gives no rows.
    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        [[maybe_unused]] int position = 0;
        (Bind(++position, parameters), ...);
        NextRow();
        sqlite3_reset(statement_);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(database_);
        return result == SQLITE_ROW;
    }

    int Type(int column) const { return sqlite3_column_type(statement_, column); }
    int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return {text, text + sqlite3_column_bytes(statement_, column)};
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) Fail(database_);
    }
    void Bind(int position, int value) { Check(sqlite3_bind_int(statement_, position, value)); }
    // SQLite turns NaN into NULL, which the table refuses: one bad float would block every later commit.
    void Bind(int position, float value) {
        Check(sqlite3_bind_double(statement_, position, std::isnan(value) ? 0.0f : value));
    }
    void Bind(int position, std::string_view text) {
        Check(sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

int64_t QueryNumber(sqlite3* database, const std::string& sql) {
    Statement query(database, sql);
    return query.NextRow() ? query.Integer(0) : 0;
}

std::string QueryText(sqlite3* database, const std::string& sql) {
    Statement query(database, sql);
    return query.NextRow() ? query.Text(0) : "";
}

template <class Work>
void InTransaction(sqlite3* database, Work work) {
    Statement(database, "BEGIN IMMEDIATE").Run();
    try {
        work();
        Statement(database, "COMMIT").Run();
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// None when the value is not of the kind its row claims.
std::optional<PreferenceValue> ReadValue(const Statement& row, std::string_view kind, int column) {
    const int type = row.Type(column);
    if (kind == "int" && type == SQLITE_INTEGER && std::in_range<int>(row.Integer(column))) {
        return static_cast<int>(row.Integer(column));
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(row.Real(column));
    }
    if (kind == "text" && type == SQLITE_TEXT) return row.Text(column);
    return std::nullopt;
}

// Returns the new path.
std::string MoveStoreAside(const std::string& path) {
    FileSystem& files = Files::Get();
    const std::string aside = MoveAside(path);
    // These belong to the old file; SQLite would play them into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (files.Exists(path + suffix)) files.Move(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenOrStartAfresh(
    const std::string& path, std::chrono::milliseconds lockWait) {
    try {
        auto store = std::make_shared<SqlitePreferenceStore>(path, lockWait);
        store->Load();  // damage may only show in the rows
        return store;
    } catch (const InUseError&) {
        throw;  // the store is sound and in use: a fresh one would lose the player's game
    } catch (const IoError& error) {
        if (!Files::Get().Exists(path)) throw;
        Log::Error(fmt::format("{}. Starting with a fresh store; the old one is now {}", error.what(),
                               MoveStoreAside(path)));
    }
    return std::make_shared<SqlitePreferenceStore>(path, lockWait);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, std::chrono::milliseconds lockWait)
    : database_(nullptr, sqlite3_close) {
    AllocatePagesAsRead();
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) Fail(database);
    WaitForLocks(database, lockWait);

    if (QueryNumber(database, "PRAGMA user_version") > kSchemaVersion) {
        throw IoError("Preference store: written by a newer version of the game");
    }
    // An empty store has nothing to lose, so making one syncs nothing: cut off half made, it is found damaged
    // at the next start and made again.
    const bool isEmpty = QueryNumber(database, "SELECT count(*) FROM sqlite_master") == 0;
    if (isEmpty) Statement(database, "PRAGMA synchronous = OFF").Run();
    const bool hasLog = QueryText(database, "PRAGMA journal_mode = WAL") == "wal";
    // Always a write transaction: beside the log, another program's lock would not stop us before a commit.
    InTransaction(database, [database] {
        if (QueryNumber(database, "SELECT count(*) FROM sqlite_master") > 0) return;
        Statement(database, kCreateTable).Run();
        Statement(database, fmt::format("PRAGMA user_version = {}", kSchemaVersion)).Run();
    });
    // A commit only appends to the log and syncs nothing; a checkpoint syncs the log before it copies it into
    // the file. A power cut can so take back the last commits, never leave half of one. Where the log cannot
    // be kept (no shared memory), each commit keeps the rollback journal's syncs.
    Statement(database, hasLog ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL").Run();
}

PreferenceValues SqlitePreferenceStore::Load() {
    PreferenceValues values;
    Statement rows(database_.get(), "SELECT key, kind, value FROM preferences");
    while (rows.NextRow()) {
        if (auto value = ReadValue(rows, rows.Text(1), 2)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

void SqlitePreferenceStore::Commit(const PreferenceChanges& changes) {
    InTransaction(database_.get(), [&] {
        Statement set(database_.get(),
                      "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?, ?, ?)");
        Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, value] : changes) {
            if (value) {
                std::visit([&](const auto& held) { set.Run(key, kKinds[value->index()], held); }, *value);
            } else {
                remove.Run(key);
            }
        }
    });
}

void SqlitePreferenceStore::Sync() {
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK) {
        Fail(database_.get());
    }
    if (!log || !log->pMethods) return;  // no log open, so none to sync
    if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
        throw IoError("Preference store: could not sync the write-ahead log");
    }
}

}  // namespace engine
