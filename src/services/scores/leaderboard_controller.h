#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/scores/local_records.h"

namespace emberlore {

// The four boards. Each new value is recorded on the device first, then submitted; what the service did not
// confirm is submitted again at the next sign-in.
class LeaderboardController {
public:
    // The player's entry, fresh from the service or else the last one stored; none before the first.
    using ScoreCallback = std::function<void(const std::optional<LeaderboardScore>&)>;

    enum class Board { hitStreak, itemLevel, playerLevel, difficultyLevel };
    static constexpr Board kBoards[] = {Board::hitStreak, Board::itemLevel, Board::playerLevel,
                                        Board::difficultyLevel};
    // The board's identifier on the game-service account, set by the build.
    static const std::string& BoardId(Board board);
    // The board of an identifier; none for one that names no board.
    static std::optional<Board> BoardOf(const std::string& id);

    static void AddHitStreak(int64_t score) { Add(Board::hitStreak, score); }
    static void AddItemLevel(int64_t score) { Add(Board::itemLevel, score); }
    static void AddPlayerLevel(int64_t score) { Add(Board::playerLevel, score); }
    static void AddDifficultyLevel(int64_t score) { Add(Board::difficultyLevel, score); }
    static void Add(Board board, int64_t score);
    // Submits every unconfirmed record again, board by board.
    static void TryAgainAll();

    static void ShowHitStreakScore(ScoreCallback callback) { ShowScore(Board::hitStreak, std::move(callback)); }
    static void ShowItemLevelScore(ScoreCallback callback) { ShowScore(Board::itemLevel, std::move(callback)); }
    static void ShowPlayerLevelScore(ScoreCallback callback) {
        ShowScore(Board::playerLevel, std::move(callback));
    }
    static void ShowDifficultyLevelScore(ScoreCallback callback) {
        ShowScore(Board::difficultyLevel, std::move(callback));
    }
    static void ShowScore(Board board, ScoreCallback callback);

    static void ShowHitStreakLeaderboard() { ShowLeaderboard(Board::hitStreak); }
    static void ShowItemLevelLeaderboard() { ShowLeaderboard(Board::itemLevel); }
    static void ShowPlayerLevelLeaderboard() { ShowLeaderboard(Board::playerLevel); }
    static void ShowDifficultyLevelLeaderboard() { ShowLeaderboard(Board::difficultyLevel); }
    static void ShowLeaderboard(Board board);

    // The board's record and last fetched entry.
    static std::optional<LeaderboardRecord>& RecordOf(Board board);
    static std::optional<LeaderboardScore>& StoredScoreOf(Board board);
};

}  // namespace emberlore
