/*
 * Keeps the best local values and the last fetched entries as two stored records, each loaded on
 * first use and then held in an engine service. Saving changes one slot and writes the whole
 * record at once, so memory and storage move together.
 */
#include "services/scores/local_records.h"

#include <memory>

#include "engine/core/service.h"
#include "engine/json/json.h"

namespace emberlore {

namespace {

template <class Record>
struct Cache {
    std::unique_ptr<Record> record;
};

template <class Record>
Record& Cached() {
    auto& cache = engine::Service<Cache<Record>>();
    if (!cache.record) cache.record = std::make_unique<Record>(PreferenceRecord::LoadOrNew(Record()));
    return *cache.record;
}

// Only the copy in memory goes, and the next Instance loads again. References taken from Instance
// earlier are invalid afterwards.
template <class Record>
void Drop() {
    engine::Service<Cache<Record>>().record.reset();
}

}  // namespace

// The strings here are the stored keys; renaming one loses the values already saved under it.
void LeaderboardScore::JsonMembers(engine::json::Members& members) {
    members("value", value);
    members("formattedValue", formattedValue);
    members("rank", rank);
}

void LeaderboardRecord::JsonMembers(engine::json::Members& members) {
    members("score", score);
    members("isSubmitted", isSubmitted);
}

LocalRecords& LocalRecords::Instance() {
    return Cached<LocalRecords>();
}

void LocalRecords::Clear() {
    Drop<LocalRecords>();
}

void LocalRecords::JsonMembers(engine::json::Members& members) {
    members("HitStreakRecord", HitStreakRecord);
    members("ItemLevelRecord", ItemLevelRecord);
    members("PlayerLevelRecord", PlayerLevelRecord);
    members("DifficultyLevelRecord", DifficultyLevelRecord);
}

void LocalRecords::Save(std::optional<LeaderboardRecord>& record, int64_t score, bool isSubmitted) {
    // An equal score must pass, since that is how a recorded score gets its confirmation: 50
    // stored as unsubmitted, then 50 saved again as submitted. A 40 would be ignored.
    if (record && score < record->score) return;
    record = LeaderboardRecord{.score = score, .isSubmitted = isSubmitted};
    PreferenceRecord::Save(*this);
}

LocalLeaderboards& LocalLeaderboards::Instance() {
    return Cached<LocalLeaderboards>();
}

void LocalLeaderboards::Clear() {
    Drop<LocalLeaderboards>();
}

void LocalLeaderboards::JsonMembers(engine::json::Members& members) {
    members("HitStreakScore", HitStreakScore);
    members("ItemLevelScore", ItemLevelScore);
    members("PlayerLevelScore", PlayerLevelScore);
    members("DifficultyLevelScore", DifficultyLevelScore);
}

// Unlike a local record, the newest entry wins even when its value is lower.
void LocalLeaderboards::Save(std::optional<LeaderboardScore>& slot, const LeaderboardScore& score) {
    slot = LeaderboardScore::Copy(score);
    PreferenceRecord::Save(*this);
}

}  // namespace emberlore
