#pragma once

#include <memory>
#include <string>

#include "engine/store/preference_store.h"

struct sqlite3;

namespace engine {

// Preferences in one SQLite file with its write-ahead log; the README describes its table.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store. A file that cannot be read as one is logged and moved aside, never
    // overwritten, and an empty store takes its place. Throws IoError when even that fails.
    static std::shared_ptr<SqlitePreferenceStore> OpenOrStartAfresh(const std::string& path);

    // Throws IoError.
    explicit SqlitePreferenceStore(const std::string& path);

    PreferenceValues Load() override;
    // A commit syncs nothing: it is in the write-ahead log, safe from a crash of the game, and from a power
    // cut once the log is checkpointed or synced.
    void Commit(const PreferenceChanges& changes) override;
    void Sync() override;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
