#include <gmock/gmock.h>

#include "items/bonus_manager.h"
#include "online_fixture.h"
#include "services/online/attribution_analytics.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AnalyticsTest : public OnlineTest {
protected:
    std::vector<int> Ranks(const std::vector<engine::AnalyticsEvent>& events) {
        std::vector<int> ranks;
        for (const auto& event : events) ranks.push_back(std::get<int>(*event.Find("treeIndex")));
        return ranks;
    }
};

TEST_F(AnalyticsTest, FiftyEventsWaitForTheDecisionAndTheServiceAndGoInOrder) {
    std::vector<int> sent;
    for (int index = 0; index <= 50; ++index) {
        AnalyticsManager::SpendSkillPoint(index);
        if (index < 50) sent.push_back(index);
    }
    EXPECT_EQ(AnalyticsManager::pendingEvents().size(), 50u) << "the 51st is dropped";
    AnalyticsManager::SetTrackingAllowed(true);
    EXPECT_THAT(fakes_.analytics->recorded, IsEmpty()) << "the service has not started";
    fakes_.analytics->started = true;
    AnalyticsManager::OnServicesInitialized();
    EXPECT_THAT(Ranks(fakes_.analytics->recorded), ElementsAreArray(sent));
    EXPECT_THAT(AnalyticsManager::pendingEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, ARefusalAfterCollectionAsksForOneDeletion) {
    fakes_.analytics->started = true;
    AnalyticsManager::SetTrackingAllowed(true);
    AnalyticsManager::NewGame();
    AnalyticsManager::trackingAllowed().reset();
    AnalyticsManager::LevelUp();

    AnalyticsManager::SetTrackingAllowed(false);
    EXPECT_EQ(fakes_.analytics->deletionRequests, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(prefs::kAnalyticsCollected.name));
    EXPECT_THAT(fakes_.analytics->Names(), ElementsAre("newGame")) << "what waited is dropped";
    AnalyticsManager::SetTrackingAllowed(false);
    EXPECT_EQ(fakes_.analytics->deletionRequests, 1);
}

TEST_F(AnalyticsTest, TheDeletionWaitsForTheServiceToStart) {
    prefs::kAnalyticsCollected.Set(1);
    AnalyticsManager::SetTrackingAllowed(false);
    EXPECT_EQ(fakes_.analytics->deletionRequests, 0);
    fakes_.analytics->started = true;
    AnalyticsManager::OnServicesInitialized();
    EXPECT_EQ(fakes_.analytics->deletionRequests, 1);
}

TEST_F(AnalyticsTest, EveryEventCarriesTheCommonValues) {
    prefs::kTotalSpentTime.Set(5400.0f);
    prefs::kPlayerLevel.Set(12);
    prefs::kActualLevel.Set(3);
    prefs::kPlayerGold.Set(900);
    AllowAndStart();
    AnalyticsManager::LevelComplete();
    AnalyticsManager::ShowNotification("dailyReward");
    ASSERT_EQ(fakes_.analytics->recorded.size(), 2u);
    const engine::AnalyticsEvent& level = fakes_.analytics->recorded[0];
    EXPECT_EQ(level.name, "levelComplete");
    EXPECT_EQ(std::get<float>(*level.Find("playedTime")), 1.5f);
    EXPECT_EQ(std::get<int>(*level.Find("playerLevel")), 12);
    EXPECT_EQ(std::get<int>(*level.Find("actualLevel")), 3);
    EXPECT_EQ(std::get<int>(*level.Find("levelIndex")), 3);
    EXPECT_EQ(std::get<int>(*level.Find("playerGold")), 900);
    EXPECT_TRUE(level.Find("hitStreak") && level.Find("difficulty") && level.Find("autoIncrementDifficulty"));
    EXPECT_EQ(std::get<std::string>(*fakes_.analytics->recorded[1].Find("os")), "iOS");
}

TEST_F(AnalyticsTest, AFailingSendIsLoggedAndTheOthersStillGo) {
    AnalyticsManager::SpendSkillPoint(1);
    AnalyticsManager::SpendSkillPoint(2);
    fakes_.analytics->failSends = true;
    AllowAndStart();
    EXPECT_EQ(TakeErrors(), 2);
    fakes_.analytics->failSends = false;
    AnalyticsManager::SpendSkillPoint(3);
    EXPECT_THAT(Ranks(fakes_.analytics->recorded), ElementsAre(3));
}

TEST_F(AnalyticsTest, AModifiedSaveSendsNoAnalyticsAndNoAttributionEvent) {
    struct Case {
        int gold;
        int weaponTraining;
        bool sends;
    };
    for (const Case c :
         {Case{200000, 0, true}, Case{200001, 0, false}, Case{0, 500, true}, Case{0, 501, false}}) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.weaponTraining << " training");
        Restart();
        fakes_ = {};
        prefs::kPlayerGold.Set(c.gold);
        BonusManager::Clear();
        BonusManager::PlayerBoni().weaponTrainingBonus = c.weaponTraining;
        prefs::kHasUserConsent.Set(1);
        fakes_.analytics->started = true;
        Manager();
        ConsentManager::CheckConsent();
        AnalyticsManager::CombatTutorialFinished(2);
        AttributionAnalytics::TrackFirstCombat();
        AttributionAnalytics::TrackLevelComplete();
        EXPECT_EQ(fakes_.analytics->recorded.size(), c.sends ? 1u : 0u);
        const size_t attributionEvents = fakes_.attribution->calls.size() - 2;  // less register and start
        EXPECT_EQ(attributionEvents, c.sends ? 2u : 0u);
    }
}

TEST_F(AnalyticsTest, AttributionEventsGoOnlyOnceTheServiceWasStartedInThisProcess) {
    prefs::kPlayerLevel.Set(9);
    prefs::kActualLevel.Set(4);
    AttributionAnalytics::TrackLevelComplete();
    Manager();
    AttributionAnalytics::TrackFirstCombat();
    EXPECT_THAT(fakes_.attribution->calls, IsEmpty());
    prefs::kHasUserConsent.Set(1);
    ConsentManager::CheckConsent();
    AttributionAnalytics::TrackFirstCombat();
    AttributionAnalytics::TrackLevelComplete();
    EXPECT_THAT(fakes_.attribution->calls,
                ElementsAre("register app-7 verbose ", "start", "registrationComplete", "levelComplete 9 4"));
}

TEST_F(AnalyticsTest, TheConsentEventWaitsForTheInstallAttribution) {
    engine::Future<engine::InstallAttribution> retrieval;
    fakes_.attribution->retrieval = retrieval;
    fakes_.analytics->started = true;
    ConsentManager& manager = Manager();
    manager.PromptAnswer(true);
    Step(3);
    EXPECT_THAT(fakes_.analytics->recorded, IsEmpty());
    retrieval.SetValue({.json = "{\"campaign\":\"spring\"}", .attributed = true});
    Step();
    ASSERT_THAT(fakes_.analytics->Names(), ElementsAre("consentPrompt"));
    const engine::AnalyticsEvent& event = fakes_.analytics->recorded[0];
    EXPECT_EQ(std::get<int>(*event.Find("hasConsent")), 1);
    EXPECT_EQ(std::get<std::string>(*event.Find("attribution")), "{\"campaign\":\"spring\"}");
    EXPECT_EQ(std::get<bool>(*event.Find("attributed")), true);
}

}  // namespace
}  // namespace emberlore
