/*
 * Ties each board to its service id, its local record and its stored service score, and passes
 * scores between them and CloudServicesManager. Add stores a score as unsent before submitting it,
 * and the confirmation stores it again as sent. That flag is what lets TryAgainAll pick up unsent
 * records when the player signs in.
 */
#include "services/scores/leaderboard_controller.h"

#include <array>

#include "services/scores/cloud_services_manager.h"

namespace emberlore {

namespace {

void SaveRecord(LeaderboardController::Board board, int64_t score, bool isSubmitted) {
    LocalRecords& records = LocalRecords::Instance();
    switch (board) {
        case LeaderboardController::Board::hitStreak:
            return records.SaveHitStreakRecord(score, isSubmitted);
        case LeaderboardController::Board::itemLevel:
            return records.SaveItemLevelRecord(score, isSubmitted);
        case LeaderboardController::Board::playerLevel:
            return records.SavePlayerLevelRecord(score, isSubmitted);
        case LeaderboardController::Board::difficultyLevel:
            return records.SaveDifficultyLevelRecord(score, isSubmitted);
    }
}

// Stores the entry that came from the service, apart from the player's own records that SaveRecord
// writes.
void SaveScore(LeaderboardController::Board board, const LeaderboardScore& score) {
    LocalLeaderboards& boards = LocalLeaderboards::Instance();
    switch (board) {
        case LeaderboardController::Board::hitStreak:
            return boards.SaveHitStreakScore(score);
        case LeaderboardController::Board::itemLevel:
            return boards.SaveItemLevelScore(score);
        case LeaderboardController::Board::playerLevel:
            return boards.SavePlayerLevelScore(score);
        case LeaderboardController::Board::difficultyLevel:
            return boards.SaveDifficultyLevelScore(score);
    }
}

// The enumerator's value indexes the three arrays below, so it must stay within 0 to 3, and the
// arrays must keep one order: hit streak, item level, player level, difficulty level. Reordering
// just one of them would mix up boards.
size_t IndexOf(LeaderboardController::Board board) {
    return static_cast<size_t>(board);
}

}  // namespace

const std::string& LeaderboardController::BoardId(Board board) {
    // Built once, at the first call, so the returned reference stays valid afterwards.
    static const std::array<std::string, 4> ids{EMBERLORE_BOARD_HIT_STREAK, EMBERLORE_BOARD_ITEM_LEVEL,
                                                EMBERLORE_BOARD_PLAYER_LEVEL, EMBERLORE_BOARD_DIFFICULTY_LEVEL};
    return ids[IndexOf(board)];
}

// Turns a service id back into a board by comparing whole ids; an unknown id gives none.
std::optional<LeaderboardController::Board> LeaderboardController::BoardOf(const std::string& id) {
    for (const Board board : kBoards) {
        if (BoardId(board) == id) return board;
    }
    return std::nullopt;
}

std::optional<LeaderboardRecord>& LeaderboardController::RecordOf(Board board) {
    LocalRecords& records = LocalRecords::Instance();
    std::optional<LeaderboardRecord>* const members[] = {&records.HitStreakRecord, &records.ItemLevelRecord,
                                                         &records.PlayerLevelRecord,
                                                         &records.DifficultyLevelRecord};
    // The pointer array is local, but the reference is to the singleton's own member, so callers
    // see later changes and can write through it.
    return *members[IndexOf(board)];
}

std::optional<LeaderboardScore>& LeaderboardController::StoredScoreOf(Board board) {
    LocalLeaderboards& boards = LocalLeaderboards::Instance();
    std::optional<LeaderboardScore>* const members[] = {&boards.HitStreakScore, &boards.ItemLevelScore,
                                                        &boards.PlayerLevelScore, &boards.DifficultyLevelScore};
    return *members[IndexOf(board)];
}

void LeaderboardController::Add(Board board, int64_t score) {
    // Saved before submitting, because the wait for a sign-in lives in memory only. A score of 120
    // added while signed out is kept as unsent, and the retry at a later sign-in finds it.
    SaveRecord(board, score, false);
    // The callback carries the score itself and does not reread the record, which may have changed
    // before the service answers.
    CloudServicesManager::Submit(BoardId(board), score, [board, score] { SaveRecord(board, score, true); });
}

void LeaderboardController::TryAgainAll() {
    for (const Board board : kBoards) {
        const std::optional<LeaderboardRecord>& record = RecordOf(board);
        // Boards with no record, or with one already confirmed, are skipped. Add writes to the
        // record that this reference shows, but it takes the score by value.
        if (record && !record->isSubmitted) Add(board, record->score);
    }
}

void LeaderboardController::ShowScore(Board board, ScoreCallback callback) {
    // The stored score is copied here as the fallback, while a fresh entry from the service goes
    // through SaveScore before the callback sees it.
    CloudServicesManager::ShowScore(
        BoardId(board), [board](const LeaderboardScore& entry) { SaveScore(board, entry); }, StoredScoreOf(board),
        std::move(callback));
}

void LeaderboardController::ShowLeaderboard(Board board) {
    CloudServicesManager::ShowLeaderboard(BoardId(board));
}

}  // namespace emberlore
