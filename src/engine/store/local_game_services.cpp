/*
 * Keeps best scores in a small sqlite file and answers score requests from it. Construction opens
 * the file and checks it; a file that fails is set aside and a fresh one tried, then a database in
 * memory. Later calls each run one short statement on the open handle and turn its failure into a
 * logged warning or a failed result. Completion callbacks for scores go through Later, while the
 * board screen is called directly. When no database could be opened the handle stays null, sign-in
 * reports false and score requests fail.
 */
#include "engine/store/local_game_services.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"

namespace engine {
namespace {

// Carries every sqlite failure raised here. The handlers below catch only this type, so other
// exceptions pass through them to the caller.
class BoardFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One statement; every value goes in as a bound parameter.
class Query {
public:
    // When preparing fails, sqlite leaves the statement null, so nothing leaks although the
    // destructor does not run for a constructor that throws.
    Query(sqlite3* database, const char* sql) : database_(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQLITE_TRANSIENT makes sqlite take its own copy, so the text need not outlive the call.
    // Positions count from 1, whereas the columns read below count from 0.
    Query& Bind(int position, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }
    Query& Bind(int position, int64_t value) {
        Check(sqlite3_bind_int64(statement_, position, value));
        return *this;
    }
    // True while there is a row to read, false once the statement is done; any other result, such
    // as a locked database, throws.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }
    int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }
    std::string Text(int column) const {
        // The pointer belongs to the statement and is good only until the next step or finalize,
        // so the bytes are copied out. The length is asked for after the text, since fetching the
        // text may convert the value. NULL gives an empty string.
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? std::string(text, text + sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() const {
        throw BoardFileError(fmt::format("Board file: {}", sqlite3_errmsg(database_)));
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

// The temporary is finalized at the end of the line, so no statement stays open to keep the
// database from closing.
void Run(sqlite3* database, const char* sql) {
    Query(database, sql).Step();
}

int64_t Number(sqlite3* database, const char* sql) {
    Query query(database, sql);
    return query.Step() ? query.Integer(0) : 0;
}

// Makes the tables of an empty file and gives the player's id, made on the first open.
std::string Prepare(sqlite3* database) {
    // A new file reads as version 0 and has no tables, so it is built here. Version 0 with tables,
    // or version 2, throws instead and leaves the content untouched.
    if (Number(database, "PRAGMA user_version") != LocalGameServices::kSchemaVersion) {
        if (Number(database, "SELECT count(*) FROM sqlite_master") > 0)
            throw BoardFileError("Board file: of another version");
        // Tables, player and version number are committed together. After a crash before COMMIT
        // the next open finds version 0 and no tables, and builds the file again.
        Run(database, "BEGIN IMMEDIATE");
        Run(database, "CREATE TABLE scores(board TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, "
                      "date TEXT NOT NULL)");
        Run(database, "CREATE TABLE player(id TEXT NOT NULL)");
        Query(database, "INSERT INTO player(id) VALUES(?)").Bind(1, NewGuid()).Step();
        static_assert(LocalGameServices::kSchemaVersion == 1);
        Run(database, "PRAGMA user_version = 1");
        Run(database, "COMMIT");
    }
    Query player(database, "SELECT id FROM player LIMIT 1");
    if (!player.Step() || !player.IsText(0) || player.Text(0).empty())
        throw BoardFileError("Board file: no player");
    const std::string id = player.Text(0);
    // Damage in the rows would otherwise only show at the first query.
    Query check(database, "PRAGMA quick_check");
    // quick_check gives the single row "ok" for a sound file, otherwise rows that describe the
    // damage.
    if (!check.Step() || check.Text(0) != "ok") throw BoardFileError("Board file: damaged");
    return id;
}

// Success does not mean that the file is a database: sqlite reads it only at the first query, so a
// foreign file shows up in Prepare.
sqlite3* OpenFile(const std::string& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    if (result != SQLITE_OK) {
        // Even a failed open can hand back a handle. It holds the message, so the text is copied
        // before the handle is closed.
        const std::string message = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        throw BoardFileError(fmt::format("Board file: {}", message));
    }
    return database;
}

}  // namespace

LocalGameServices::LocalGameServices(const std::string& path, BoardScreen boardScreen)
    : database_(nullptr, sqlite3_close), boardScreen_(std::move(boardScreen)) {
    Open(path);
}

LocalGameServices::~LocalGameServices() = default;

// A BoardFileError never leaves this method. If the bad file cannot be moved aside, the loop meets
// it again at the same path, fails again and goes on to memory.
void LocalGameServices::Open(const std::string& path) {
    try {
        database_.reset(OpenFile(path));
        playerId_ = Prepare(database_.get());
        return;
    } catch (const BoardFileError& error) {
        // Closes the file before it is renamed. The statements in Prepare were already finalized
        // as the exception left it, which sqlite3_close needs to succeed.
        database_.reset();
        if (Files::Get().Exists(path)) {
            try {
                const std::string aside = MoveAside(path);
                // Sqlite finds a rollback journal by the database's name. Left behind, it could be
                // applied to the fresh file, and the old file would lose what it needs to recover.
                if (Files::Get().Exists(path + "-journal")) Files::Get().Move(path + "-journal", aside + "-journal");
                Log::Error(fmt::format("{}. Starting a fresh board file; the old one is now {}", error.what(), aside));
            } catch (const IoError& moveError) {
                Log::Error(fmt::format("{}, and it cannot be moved aside: {}", error.what(), moveError.what()));
            }
        }
    }
    for (const std::string& place : {path, std::string(":memory:")}) {
        try {
            database_.reset(OpenFile(place));
            playerId_ = Prepare(database_.get());
            if (place != path) Log::Error("Board file: none can be made; the boards are kept until the game ends");
            return;
        } catch (const BoardFileError& error) {
            database_.reset();
            Log::Error(error.what());
        }
    }
}

void LocalGameServices::Start() {
    // Automatic sign-in: there is nobody to ask.
    RequestSignIn();
}

void LocalGameServices::RequestSignIn() {
    // False only when even the database in memory failed to open.
    signedIn_ = database_ != nullptr;
    NotifyLater(signedIn_);
}

// Keeps the highest score per board. With 120 stored, 90 or another 120 changes neither value nor
// date, and 150 replaces both.
void LocalGameServices::SubmitScore(const std::string& board, int64_t score, SubmitDone done) {
    SubmitResult result;
    try {
        if (!database_) throw BoardFileError("Board file: none is open");
        Query(database_.get(),
              "INSERT INTO scores(board, value, date) VALUES(?1, ?2, ?3) ON CONFLICT(board) DO UPDATE SET "
              "value = excluded.value, date = excluded.date WHERE excluded.value > scores.value")
            .Bind(1, board)
            .Bind(2, score)
            .Bind(3, Clock::Current().UtcNow().ToRoundTripUtc())
            .Step();
        // Means that the statement ran, not that the score is a new best.
        result.accepted = true;
    } catch (const BoardFileError& error) {
        result.error = error.what();
        Log::Warning(result.error);
    }
    Later([done = std::move(done), result] {
        if (done) done(result);
    });
}

// No row gives nullopt; a missing database or a failed query throws, so callers can tell the two
// apart.
std::optional<BoardEntry> LocalGameServices::Best(const std::string& board) {
    if (!database_) throw BoardFileError("Board file: none is open");
    Query query(database_.get(), "SELECT value, date FROM scores WHERE board = ?");
    query.Bind(1, board);
    if (!query.Step()) return std::nullopt;
    const int64_t value = query.Integer(0);
    return BoardEntry{.value = value,
                      .rank = 1,  // the only player
                      .formattedValue = std::to_string(value),
                      .boardId = board,
                      .date = DateTime::Parse(query.Text(1), Culture{}).value_or(DateTime()),
                      .playerId = playerId_};
}

// The screen gets an empty entry both for a board without a score and for a failed read; only the
// log tells them apart.
void LocalGameServices::ShowBoard(const std::string& board) {
    std::optional<BoardEntry> entry;
    try {
        entry = Best(board);
    } catch (const BoardFileError& error) {
        Log::Warning(error.what());
    }
    if (boardScreen_) boardScreen_(board, entry);
}

void LocalGameServices::LoadScores(const std::string& board, QueryDone done) {
    BoardQuery query;
    try {
        query.localPlayer = Best(board);
        // Reached only when Best did not throw, so a board without a score still counts as a
        // successful query.
        query.succeeded = true;
    } catch (const BoardFileError& error) {
        Log::Warning(error.what());
    }
    Later([done = std::move(done), query] {
        if (done) done(query);
    });
}

}  // namespace engine
