#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/fwd.h"
#include "engine/platform/date_time.h"
#include "frame/preference_record.h"

namespace emberlore {

// One fetched entry of a board: the game's own copy of the service's entry. Only the value, its text and the
// rank are stored.
struct LeaderboardScore {
    int64_t value = 0;
    int rank = 0;
    std::string formattedValue;
    std::string leaderboardID;
    engine::DateTime date;
    std::string userID;

    static LeaderboardScore Copy(const LeaderboardScore& score) { return score; }
    // The service keeps its own entries; there is nothing to report.
    void ReportScore(const std::function<void(bool)>&) const {}

    void JsonMembers(engine::json::Members& members);
};

// The best value of one board on this device, and whether the service confirmed it.
struct LeaderboardRecord {
    int64_t score = 0;
    bool isSubmitted = false;

    void JsonMembers(engine::json::Members& members);
};

// The best local value of each board, under "records"; a board without a value is stored as null.
class LocalRecords final : public PreferenceRecord {
public:
    static LocalRecords& Instance();
    static void Clear();

    std::string_view Key() const override { return "records"; }

    // A score below the record's changes nothing; an equal or higher one replaces it and is stored.
    void SaveHitStreakRecord(int64_t score, bool isSubmitted) { Save(HitStreakRecord, score, isSubmitted); }
    void SaveItemLevelRecord(int64_t score, bool isSubmitted) { Save(ItemLevelRecord, score, isSubmitted); }
    void SavePlayerLevelRecord(int64_t score, bool isSubmitted) { Save(PlayerLevelRecord, score, isSubmitted); }
    void SaveDifficultyLevelRecord(int64_t score, bool isSubmitted) {
        Save(DifficultyLevelRecord, score, isSubmitted);
    }

    std::optional<LeaderboardRecord> HitStreakRecord;
    std::optional<LeaderboardRecord> ItemLevelRecord;
    std::optional<LeaderboardRecord> PlayerLevelRecord;
    std::optional<LeaderboardRecord> DifficultyLevelRecord;

    void JsonMembers(engine::json::Members& members);

private:
    void Save(std::optional<LeaderboardRecord>& record, int64_t score, bool isSubmitted);
};

// The last fetched entry of each board, under "leaderboards"; a board never fetched is stored as null.
class LocalLeaderboards final : public PreferenceRecord {
public:
    static LocalLeaderboards& Instance();
    static void Clear();

    std::string_view Key() const override { return "leaderboards"; }

    void SaveHitStreakScore(const LeaderboardScore& score) { Save(HitStreakScore, score); }
    void SaveItemLevelScore(const LeaderboardScore& score) { Save(ItemLevelScore, score); }
    void SavePlayerLevelScore(const LeaderboardScore& score) { Save(PlayerLevelScore, score); }
    void SaveDifficultyLevelScore(const LeaderboardScore& score) { Save(DifficultyLevelScore, score); }

    std::optional<LeaderboardScore> HitStreakScore;
    std::optional<LeaderboardScore> ItemLevelScore;
    std::optional<LeaderboardScore> PlayerLevelScore;
    std::optional<LeaderboardScore> DifficultyLevelScore;

    void JsonMembers(engine::json::Members& members);

private:
    void Save(std::optional<LeaderboardScore>& slot, const LeaderboardScore& score);
};

}  // namespace emberlore
