#include "services/scores/leaderboard_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "services/scores/cloud_services_manager.h"
#include "support/fake_game_services.h"
#include "support/game_test.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using testing_support::CaseName;
using testing_support::FakeGameServices;
using testing_support::GameTest;
using testing_support::NamedCase;
using Calls = std::vector<std::string>;

class SignInFixture : public GameTest {
public:
    // Long enough for every answer the fake gives.
    void Settle() { Step(8); }

protected:
    void SetUpServices(bool signedIn) {
        fake_->signedIn = signedIn;
        engine::GameServices::Install(fake_);
        CloudServicesManager::Setup();
    }
    std::shared_ptr<FakeGameServices> fake_ = std::make_shared<FakeGameServices>();
    std::vector<std::string> ran_;
};

struct SignInCase : NamedCase {
    bool signedIn;
    std::function<void(SignInFixture&, FakeGameServices&, std::vector<std::string>&)> script;
    const char* records;  // "records" at the end
    Calls calls;
    std::vector<std::string> ran = {};
};

class SignInTest : public SignInFixture, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, SubmitsAfterSignInAndKeepsTheBestRecord) {
    const SignInCase& test = GetParam();
    SetUpServices(test.signedIn);
    test.script(*this, *fake_, ran_);
    Settle();
    EXPECT_EQ(engine::Prefs::GetString("records"), test.records);
    EXPECT_EQ(fake_->calls, test.calls);
    EXPECT_EQ(ran_, test.ran);
    EXPECT_TRUE(CloudServicesManager::onSignIn().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignInTest,
    testing::Values(
        SignInCase{{"QueuedUntilSignIn"},
                   false,
                   [](SignInFixture&, FakeGameServices& fake, auto&) {
                       fake.signInFrames = 3;
                       LeaderboardController::AddPlayerLevel(5);
                       EXPECT_EQ(engine::Prefs::GetString("records"),
                                 R"({"HitStreakRecord":null,"ItemLevelRecord":null,)"
                                 R"("PlayerLevelRecord":{"score":5,"isSubmitted":false},)"
                                 R"("DifficultyLevelRecord":null})");
                       LeaderboardController::AddPlayerLevel(6);
                       EXPECT_EQ(fake.calls, (Calls{"Start", "RequestSignIn"}));
                   },
                   R"({"HitStreakRecord":null,"ItemLevelRecord":null,)"
                   R"("PlayerLevelRecord":{"score":6,"isSubmitted":true},"DifficultyLevelRecord":null})",
                   {"Start", "RequestSignIn", "Submit playerLevel 6", "Submit playerLevel 5",
                    "Submit playerLevel 6"}},
        SignInCase{{"ALowerValueIsSubmittedButKeepsTheRecord"},
                   true,
                   [](SignInFixture& fixture, FakeGameServices&, auto&) {
                       LeaderboardController::AddItemLevel(120);
                       fixture.Settle();
                       LeaderboardController::AddItemLevel(100);
                   },
                   R"({"HitStreakRecord":null,"ItemLevelRecord":{"score":120,"isSubmitted":true},)"
                   R"("PlayerLevelRecord":null,"DifficultyLevelRecord":null})",
                   {"Start", "Submit itemLevel 120", "Submit itemLevel 100"}},
        // The failed request ends in a notice, so the next value asks again and the first is retried.
        SignInCase{{"AFailedSignInDropsTheQueueAndKeepsTheRecords"},
                   false,
                   [](SignInFixture& fixture, FakeGameServices& fake, auto&) {
                       fake.signInAnswers = {false};
                       LeaderboardController::AddHitStreak(30);
                       fixture.Settle();
                       EXPECT_TRUE(CloudServicesManager::onSignIn().empty());
                       LeaderboardController::AddDifficultyLevel(2);
                   },
                   R"({"HitStreakRecord":{"score":30,"isSubmitted":true},"ItemLevelRecord":null,)"
                   R"("PlayerLevelRecord":null,"DifficultyLevelRecord":{"score":2,"isSubmitted":true}})",
                   {"Start", "RequestSignIn", "RequestSignIn", "Submit hitStreak 30", "Submit difficultyLevel 2",
                    "Submit difficultyLevel 2"}},
        SignInCase{{"ASignOutDropsWhatWaits"},
                   false,
                   [](SignInFixture&, FakeGameServices& fake, auto& ran) {
                       fake.signInFrames = 4;
                       CloudServicesManager::ExecuteWhenLoggedIn([&ran] { ran.push_back("dropped"); });
                       LeaderboardController::AddPlayerLevel(3);
                       fake.Notify(false);
                   },
                   R"({"HitStreakRecord":null,"ItemLevelRecord":null,)"
                   R"("PlayerLevelRecord":{"score":3,"isSubmitted":true},"DifficultyLevelRecord":null})",
                   // The request's own answer comes later and retries the record.
                   {"Start", "RequestSignIn", "Submit playerLevel 3"}},
        SignInCase{{"AnUnconfirmedSubmissionWaitsForTheNextSignIn"},
                   true,
                   [](SignInFixture& fixture, FakeGameServices& fake, auto&) {
                       fake.submitResult = {.error = "offline"};
                       LeaderboardController::AddPlayerLevel(4);
                       fixture.Settle();
                       fake.submitResult = {.accepted = false};
                       LeaderboardController::AddPlayerLevel(4);
                       fixture.Settle();
                       EXPECT_NE(engine::Prefs::GetString("records").find(R"("isSubmitted":false)"),
                                 std::string::npos);
                       fake.submitResult = {.accepted = true};
                       fake.Notify(true);
                   },
                   R"({"HitStreakRecord":null,"ItemLevelRecord":null,)"
                   R"("PlayerLevelRecord":{"score":4,"isSubmitted":true},"DifficultyLevelRecord":null})",
                   {"Start", "Submit playerLevel 4", "Submit playerLevel 4", "Submit playerLevel 4"}},
        // A sign-out between the notice and an action: what it queues waits for the next sign-in.
        SignInCase{{"AnActionThatQueuesAgain"},
                   false,
                   [](SignInFixture&, FakeGameServices& fake, auto& ran) {
                       CloudServicesManager::ExecuteWhenLoggedIn([&fake, &ran] {
                           ran.push_back("first");
                           fake.signedIn = false;
                           CloudServicesManager::ExecuteWhenLoggedIn([&ran] { ran.push_back("again"); });
                       });
                       CloudServicesManager::ExecuteWhenLoggedIn([&ran] { ran.push_back("second"); });
                   },
                   "", {"Start", "RequestSignIn", "RequestSignIn"}, {"first", "second", "again"}}),
    CaseName);

struct RankCase : NamedCase {
    bool answered;  // else the query fails
    std::optional<engine::BoardEntry> entry;
    int64_t value;  // delivered
    int rank;
    const char* leaderboards;  // stored at the end
};

class RankTest : public SignInFixture, public testing::WithParamInterface<RankCase> {};

constexpr char kStoredRank[] =
    R"({"HitStreakScore":null,"ItemLevelScore":null,"PlayerLevelScore":{"value":4,"formattedValue":"4",)"
    R"("rank":7},"DifficultyLevelScore":null})";

TEST_P(RankTest, DeliversTheFreshEntryOnlyWithARank) {
    const RankCase& test = GetParam();
    engine::Prefs::SetString("leaderboards", kStoredRank);
    SetUpServices(true);
    if (test.answered) fake_->boards["playerLevel"] = {.succeeded = true, .localPlayer = test.entry};
    std::vector<std::optional<LeaderboardScore>> delivered;
    LeaderboardController::ShowPlayerLevelScore(
        [&delivered](const std::optional<LeaderboardScore>& entry) { delivered.push_back(entry); });
    Settle();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered[0]);
    EXPECT_EQ(delivered[0]->value, test.value);
    EXPECT_EQ(delivered[0]->rank, test.rank);
    EXPECT_EQ(engine::Prefs::GetString("leaderboards"), test.leaderboards);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankTest,
    testing::Values(RankCase{{"Ranked"},
                             true,
                             engine::BoardEntry{.value = 6, .rank = 2, .formattedValue = "6 levels",
                                                .boardId = "playerLevel", .playerId = "g42"},
                             6,
                             2,
                             R"({"HitStreakScore":null,"ItemLevelScore":null,"PlayerLevelScore":{"value":6,)"
                             R"("formattedValue":"6 levels","rank":2},"DifficultyLevelScore":null})"},
                    RankCase{{"RankZero"}, true, engine::BoardEntry{.value = 6, .rank = 0}, 4, 7, kStoredRank},
                    RankCase{{"NoEntry"}, true, std::nullopt, 4, 7, kStoredRank},
                    RankCase{{"QueryFailed"}, false, std::nullopt, 4, 7, kStoredRank}),
    CaseName);

TEST_F(SignInFixture, SetupActsOnceAndBoardScreensWaitForTheSignIn) {
    SetUpServices(false);
    CloudServicesManager::Setup();
    EXPECT_TRUE(CloudServicesManager::initialized());
    LeaderboardController::ShowDifficultyLevelLeaderboard();
    EXPECT_EQ(fake_->calls, (Calls{"Start", "RequestSignIn"}));
    Settle();
    EXPECT_EQ(fake_->calls, (Calls{"Start", "RequestSignIn", "Show difficultyLevel"}));
    EXPECT_EQ(CloudServicesManager::GetPlayerString(), "Tester (g42)");
}

}  // namespace
}  // namespace emberlore
