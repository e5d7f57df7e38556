#include <gmock/gmock.h>

#include "engine/platform/online_services.h"
#include "frame/localization/game_texts.h"
#include "online_fixture.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Tap;

constexpr ConsentAnswer kAnswers[] = {ConsentAnswer::None, ConsentAnswer::Accepted, ConsentAnswer::Rejected};

TEST(ConsentDecisionTest, FollowsItsTableForEveryAnswerAndEveryRequirement) {
    struct Row {
        ConsentAnswer answer;
        std::optional<bool> required;
        bool waitOver;
        ConsentAction action;
    };
    const std::optional<bool> unknown;
    std::vector<Row> rows;
    for (const auto required : {unknown, std::optional(true), std::optional(false)}) {
        for (const bool waitOver : {false, true}) {
            rows.push_back({ConsentAnswer::Accepted, required, waitOver, ConsentAction::Track});
            rows.push_back({ConsentAnswer::Rejected, required, waitOver, ConsentAction::DoNotTrack});
        }
    }
    rows.insert(rows.end(), {{ConsentAnswer::None, true, false, ConsentAction::ShowPrompt},
                             {ConsentAnswer::None, true, true, ConsentAction::ShowPrompt},
                             {ConsentAnswer::None, false, false, ConsentAction::Track},
                             {ConsentAnswer::None, false, true, ConsentAction::Track},
                             {ConsentAnswer::None, unknown, true, ConsentAction::ShowPrompt},
                             {ConsentAnswer::None, unknown, false, ConsentAction::WaitForRegion}});
    for (const Row& row : rows) {
        EXPECT_EQ(ConsentDecision::Decide(row.answer, row.required, row.waitOver), row.action)
            << static_cast<int>(row.answer) << " " << (row.required ? int(*row.required) : -1) << " "
            << row.waitOver;
    }
}

class ConsentTest : public OnlineTest {};

TEST_F(ConsentTest, AStoredValueOtherThanTheThreeAnswersCountsAsNone) {
    struct Case {
        int stored;
        ConsentAnswer answer;
    };
    for (const Case c :
         {Case{0, ConsentAnswer::None}, Case{1, ConsentAnswer::Accepted}, Case{2, ConsentAnswer::Rejected},
          Case{3, ConsentAnswer::None}, Case{-1, ConsentAnswer::None}}) {
        prefs::kHasUserConsent.Set(c.stored);
        EXPECT_EQ(ConsentManager::StoredAnswer(), c.answer) << c.stored;
    }
}

TEST_F(ConsentTest, EachStoredAnswerAndRequirementEndsTheCheckAsTheTableSays) {
    for (const ConsentAnswer answer : kAnswers) {
        for (const auto required : {std::optional<bool>(), std::optional(true), std::optional(false)}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(answer) << " " << required.value_or(-1));
            Restart();
            engine::Prefs::DeleteAll();
            if (answer != ConsentAnswer::None) prefs::kHasUserConsent.Set(static_cast<int>(answer));
            RemoteSettingsManager::remoteSettings().ConsentRequired = required;
            ConsentManager& manager = Manager();
            const ConsentAction action = ConsentDecision::Decide(answer, required, true);
            EXPECT_EQ(ConsentManager::CheckConsent(), action == ConsentAction::ShowPrompt);
            Step();
            EXPECT_EQ(OpenPrompts(), action == ConsentAction::ShowPrompt ? 1 : 0);
            if (action == ConsentAction::ShowPrompt)
                EXPECT_FALSE(manager.TrackingAllowed);
            else
                EXPECT_EQ(manager.TrackingAllowed, action == ConsentAction::Track);
            EXPECT_EQ(prefs::kHasUserConsent.Get(), static_cast<int>(answer)) << "the check stores nothing";
        }
    }
}

TEST_F(ConsentTest, NotRequiredAndUnansweredAllowsTrackingWithoutStoringAnAnswer) {
    RemoteSettingsManager::remoteSettings().ConsentRequired = false;
    ConsentManager& manager = Manager();
    EXPECT_FALSE(ConsentManager::CheckConsent());
    EXPECT_TRUE(manager.IsTrackingAllowed());
    EXPECT_FALSE(engine::Prefs::HasKey(prefs::kHasUserConsent.name));
    EXPECT_EQ(fakes_.analytics->granted, true);
}

TEST_F(ConsentTest, ASecondPromptNeverOpensOverTheFirst) {
    Manager();
    EXPECT_TRUE(ConsentManager::CheckConsent());
    Step();
    EXPECT_TRUE(ConsentManager::CheckConsent());
    ConsentManager::OpenConsentSettings();
    Step();
    EXPECT_EQ(OpenPrompts(), 1);
}

TEST_F(ConsentTest, ThePromptLinksThePrivacyPolicyAndOffersRejectThenAccept) {
    ServiceSettings::Current().privacyPolicyAddress = "https://emberlore.example/policy";
    Manager().ShowConsentPrompt();
    Step();
    const std::string shown = ShownText(*Prompt());
    EXPECT_THAT(shown, HasSubstr("<link=\"https://emberlore.example/policy\"><color=#00A6FF><u>"));
    EXPECT_THAT(shown, HasSubstr("</u></color></link>"));
    EXPECT_LT(shown.find(GameTexts::ConsentManager::Reject.Value()),
              shown.find(GameTexts::ConsentManager::Accept.Value()));
}

TEST_F(ConsentTest, AcceptingThenRejectingFromTheSettingsStartsAndShutsDownEverything) {
    std::vector<bool> statuses;
    const auto connection = ConsentManager::consentStatus().Connect(
        [&](ConsentManager*, bool allowed) { statuses.push_back(allowed); });
    fakes_.analytics->started = true;
    ConsentManager& manager = Manager();
    ASSERT_TRUE(ConsentManager::CheckConsent());
    Step();
    Tap("Buttons/Button1");
    Step();
    EXPECT_EQ(prefs::kHasUserConsent.Get(), 1);
    EXPECT_EQ(OpenPrompts(), 0);
    EXPECT_TRUE(manager.IsAttributionRunning());
    EXPECT_EQ(prefs::kAttributionShutdown.Get(), 0);
    EXPECT_EQ(prefs::kAnalyticsCollected.Get(), 1);
    EXPECT_THAT(fakes_.analytics->Names(), ElementsAre("consentPrompt"));

    ConsentManager::OpenConsentSettings();
    Step();
    Tap("Buttons/Button0");
    Step();
    EXPECT_EQ(prefs::kHasUserConsent.Get(), 2);
    EXPECT_FALSE(manager.IsAttributionRunning());
    EXPECT_EQ(prefs::kAttributionShutdown.Get(), 1);
    EXPECT_THAT(fakes_.attribution->calls, ElementsAre("register app-7 verbose ", "start", "shutdown"));
    EXPECT_EQ(fakes_.analytics->granted, false);
    EXPECT_EQ(fakes_.analytics->deletionRequests, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(prefs::kAnalyticsCollected.name));
    EXPECT_THAT(statuses, ElementsAre(true, false));
}

TEST_F(ConsentTest, TheAttributionShutdownIsDoneOnceAcrossStarts) {
    prefs::kHasUserConsent.Set(2);
    Manager();
    ConsentManager::CheckConsent();
    Restart();
    Manager();
    ConsentManager::CheckConsent();
    EXPECT_THAT(fakes_.attribution->calls, ElementsAre("shutdown"));
}

TEST_F(ConsentTest, WithoutAConfigurationAttributionNeverStarts) {
    ServiceSettings::Current().attribution = {};
    prefs::kHasUserConsent.Set(1);
    ConsentManager& manager = Manager();
    ConsentManager::CheckConsent();
    EXPECT_FALSE(manager.IsAttributionRunning());
    EXPECT_TRUE(fakes_.attribution->calls.empty());
}

TEST_F(ConsentTest, TheWaitEndsOnEachOfItsConditionsAndAfterFiveSecondsOfRealTime) {
    struct Case {
        const char* name;
        std::function<void(ConsentManager&)> settle;
    };
    const std::vector<Case> cases = {
        {"decision applied", [](ConsentManager& m) { m.Apply(false); }},
        {"answer stored", [](ConsentManager&) { prefs::kHasUserConsent.Set(1); }},
        {"requirement known",
         [](ConsentManager&) { RemoteSettingsManager::remoteSettings().ConsentRequired = true; }},
        {"fetch finished", [](ConsentManager&) { RemoteSettingsManager::FetchFinished() = true; }},
        {"overridden", [](ConsentManager&) { ConsentTestOverrides::Current().ConsentRequired = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Prefs::DeleteAll();
        ConsentManager& manager = Manager();
        const engine::RoutineHandle wait = manager.StartRoutine(ConsentManager::WaitForRegion());
        Step(3);
        EXPECT_TRUE(wait.Running());
        c.settle(manager);
        Step(2);
        EXPECT_FALSE(wait.Running());
    }

    Restart();
    engine::Prefs::DeleteAll();
    ConsentManager& manager = Manager();
    engine::Time::SetTimeScale(0.0f);
    const engine::RoutineHandle wait = manager.StartRoutine(ConsentManager::WaitForRegion());
    StepSeconds(4.9);
    EXPECT_TRUE(wait.Running());
    StepSeconds(0.2);
    EXPECT_FALSE(wait.Running()) << "game time stands still, real time does not";
}

TEST_F(ConsentTest, WithoutAManagerTheStartUpGoesOnAtOnce) {
    engine::Routine wait = ConsentManager::WaitForRegion();
    wait.handle().resume();
    EXPECT_TRUE(wait.done());
    EXPECT_FALSE(ConsentManager::CheckConsent());
    ConsentManager::OpenConsentSettings();
    EXPECT_FALSE(engine::GameObject::Find("ConsentManager"));
}

TEST_F(ConsentTest, TheOverridesAreReadOnlyInDevelopmentBuilds) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> launch;
        bool developmentBuild;
        std::optional<bool> required;
        bool reset;
        const char* logged;
    };
    for (const Case& c :
         {Case{{{"consentRequired", "false"}, {"resetConsent", "true"}},
               true,
               false,
               true,
               "Consent test overrides: consentRequired=false, resetConsent=true"},
          Case{{{"consentRequired", "true"}}, true, true, false, "consentRequired=true"},
          Case{{{"consentRequired", "maybe"}}, true, std::nullopt, false, "consentRequired=unset"},
          Case{{{"resetConsent", "yes"}}, true, std::nullopt, false, "Could not read consent test overrides"},
          Case{{{"consentRequired", "false"}, {"resetConsent", "true"}},
               false,
               std::nullopt,
               false,
               "only in development builds"}}) {
        SCOPED_TRACE(c.logged);
        ConsentTestOverrides::Current() = {};
        engine::LaunchParameters::Current().values = c.launch;
        logs_.Clear();
        ConsentTestOverrides::Apply(c.developmentBuild);
        EXPECT_EQ(ConsentTestOverrides::Current().ConsentRequired, c.required);
        EXPECT_EQ(ConsentTestOverrides::Current().ResetAnswer, c.reset);
        EXPECT_EQ(
            logs_.Count(engine::LogType::Log, c.logged) + logs_.Count(engine::LogType::Warning, c.logged), 1);
    }
}

TEST_F(ConsentTest, AResetOverrideForgetsTheAnswerWhenTheManagerWakes) {
    prefs::kHasUserConsent.Set(1);
    ConsentTestOverrides::Current().ResetAnswer = true;
    Manager();
    EXPECT_FALSE(engine::Prefs::HasKey(prefs::kHasUserConsent.name));
}

}  // namespace
}  // namespace emberlore
