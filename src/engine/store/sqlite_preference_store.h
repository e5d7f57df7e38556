#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/store/preference_store.h"

struct sqlite3;

namespace engine {

// Preferences in one SQLite file with its write-ahead log; the README describes its table.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // How long each step waits for a lock that another program holds on the store.
    static constexpr std::chrono::milliseconds kLockWait{10'000};

    // Opens or creates the store. A file that cannot be read as one, or that a newer game wrote, is logged
    // and moved aside, never overwritten, and an empty store takes its place. Throws InUseError, having
    // changed nothing, when another program still holds the store after the wait; IoError when no store can
    // be made.
    static std::shared_ptr<SqlitePreferenceStore> OpenOrStartAfresh(
        const std::string& path, std::chrono::milliseconds lockWait = kLockWait);

    // Throws IoError, or InUseError when the store stays locked.
    explicit SqlitePreferenceStore(const std::string& path, std::chrono::milliseconds lockWait = kLockWait);

    PreferenceValues Load() override;
    // A commit syncs nothing: it is in the write-ahead log, safe from a crash of the game, and from a power
    // cut once the log is checkpointed or synced.
    void Commit(const PreferenceChanges& changes) override;
    void Sync() override;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
