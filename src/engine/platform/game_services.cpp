/*
 * Holds the services in use and puts off their callbacks to a later frame. While none are
 * installed, a null form answers every request as not signed in. Later feeds one shared queue,
 * which is emptied after an update, and each queued item carries a weak reference to the life
 * token of the services that queued it.
 */
#include "engine/platform/game_services.h"

#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/service.h"

namespace engine {

namespace {

// Nobody is ever signed in; a request says so on the next frame.
class NoGameServices final : public GameServices {
public:
    void Start() override {}
    bool IsSignedIn() const override { return false; }
    void RequestSignIn() override { NotifyLater(false); }
    void SubmitScore(const std::string&, int64_t, SubmitDone done) override {
        Later([done = std::move(done)] {
            if (done) done({.error = "Not signed in to the game services"});
        });
    }
    void ShowBoard(const std::string&) override {}
    void LoadScores(const std::string&, QueryDone done) override {
        Later([done = std::move(done)] {
            if (done) done({});
        });
    }
    std::string PlayerDisplayName() const override { return {}; }
    std::string PlayerId() const override { return {}; }
};

struct Installed {
    std::shared_ptr<GameServices> services = std::make_shared<NoGameServices>();
};

// Work for the next frame. What is queued while the queue runs waits for the frame after.
struct FrameWork {
    std::vector<std::function<void()>> work;
    Connection connection;

    void Add(std::function<void()> fn) {
        // Hooks up on first use, and again if the connection has ended since.
        if (!connection.Connected()) {
            connection = Runtime::Current().events().afterUpdate.Connect([this] {
                // Taking the whole list out first lets an item call Add while the loop runs,
                // without invalidating the iteration.
                std::vector<std::function<void()>> due = std::exchange(work, {});
                for (auto& item : due) item();
            });
        }
        work.push_back(std::move(fn));
    }
};

}  // namespace

GameServices& GameServices::Current() {
    return *Service<Installed>().services;
}

void GameServices::Install(std::shared_ptr<GameServices> services) {
    Service<Installed>().services = services ? std::move(services) : std::make_shared<NoGameServices>();
}

void GameServices::Later(std::function<void()> fn) {
    // The token dies with the object, so the raw this captured by NotifyLater is not touched after
    // destruction.
    Service<FrameWork>().Add([alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

void GameServices::NotifyLater(bool signedIn) {
    Later([this, signedIn] { signInChanged_.Raise(signedIn); });
}

}  // namespace engine
