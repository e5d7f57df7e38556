#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/date_time.h"

namespace engine {

// The local player's entry on one board.
struct BoardEntry {
    int64_t value = 0;
    int rank = 0;  // 1 is first; 0 when the service gives none
    std::string formattedValue;
    std::string boardId;
    DateTime date;
    std::string playerId;

    bool operator==(const BoardEntry&) const = default;
};

// What a query of a board gave: nothing at all when it failed, else the player's entry when he has one.
struct BoardQuery {
    bool succeeded = false;
    std::optional<BoardEntry> localPlayer;
};

// A submission's end: an error text, or the service's answer.
struct SubmitResult {
    std::string error;
    bool accepted = false;

    bool Confirmed() const { return error.empty() && accepted; }
};

// The platform's game services: sign-in, leaderboards and the player's name. Every completion and every
// sign-in notice comes on a later turn of the main thread, never inside the call that caused it, and every
// sign-in request ends in a notice (false when it failed).
class GameServices {
public:
    using SubmitDone = std::function<void(const SubmitResult&)>;
    using QueryDone = std::function<void(const BoardQuery&)>;

    // The installed services; until some are installed, services that nobody can sign in to.
    static GameServices& Current();
    // Null puts those back.
    static void Install(std::shared_ptr<GameServices> services);

    virtual ~GameServices() = default;

    // Starts with automatic sign-in, without cloud saves and without loading cloud data.
    virtual void Start() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void RequestSignIn() = 0;
    virtual void SubmitScore(const std::string& board, int64_t score, SubmitDone done) = 0;
    // The service's own screen of the board.
    virtual void ShowBoard(const std::string& board) = 0;
    // All of the board's time span.
    virtual void LoadScores(const std::string& board, QueryDone done) = 0;
    virtual std::string PlayerDisplayName() const = 0;
    virtual std::string PlayerId() const = 0;

    // Raised with whether the player is signed in now.
    Signal<bool>& signInChanged() { return signInChanged_; }

protected:
    // Runs fn on the next frame of the running engine. Work for services that were replaced or ended since is
    // dropped.
    void Later(std::function<void()> fn);
    void NotifyLater(bool signedIn);

private:
    Signal<bool> signInChanged_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
