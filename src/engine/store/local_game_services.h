#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/game_services.h"

struct sqlite3;

namespace engine {

// Game services without a server: one local player, "Player", signed in from the start, and a board file that
// keeps each board's best score with its UTC date. The player's id is a GUID made once and kept in the file,
// so nothing of the user's own names leaves the machine with a report.
class LocalGameServices final : public GameServices {
public:
    static constexpr char kPlayerName[] = "Player";
    static constexpr int kSchemaVersion = 1;

    // Shows a board's screen: the player's entry, or none before his first score.
    using BoardScreen = std::function<void(const std::string& board, const std::optional<BoardEntry>& entry)>;

    // A file that cannot be read as a board file is logged and moved aside, and a fresh one takes its place;
    // when no file can be made at all, the boards live in memory until the game ends.
    LocalGameServices(const std::string& path, BoardScreen boardScreen);
    ~LocalGameServices() override;

    void Start() override;
    bool IsSignedIn() const override { return signedIn_; }
    void RequestSignIn() override;
    void SubmitScore(const std::string& board, int64_t score, SubmitDone done) override;
    void ShowBoard(const std::string& board) override;
    void LoadScores(const std::string& board, QueryDone done) override;
    std::string PlayerDisplayName() const override { return kPlayerName; }
    std::string PlayerId() const override { return playerId_; }

private:
    void Open(const std::string& path);
    std::optional<BoardEntry> Best(const std::string& board);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::string playerId_;
    BoardScreen boardScreen_;
    bool signedIn_ = false;
};

}  // namespace engine
