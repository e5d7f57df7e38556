/*
 * Runs the booted game on the local online services and checks what ends up in the data folder and
 * the preferences. LocalServicesTest installs those services before Boot() and again after a
 * restart, so consent, remote settings and the event log work together over real files or a small
 * HTTP server, and Lines() reads the log back. The remaining tests call LocalRemoteConfig and
 * LocalEventLog directly, for limits on size and form that a short game run would not reach.
 */
#include <gmock/gmock.h>

#include "engine/app/engine.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/preference_keys.h"
#include "services/online/consent_manager.h"
#include "services/online/local_online_services.h"
#include "services/online/remote_settings_manager.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing_support::Tap;

// A missing file gives no lines, just like an empty one, so a test can ask before anything was
// logged. Text after the last newline is dropped: "a\nb" gives only "a".
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    if (!engine::Files::Get().Exists(path)) return lines;
    const std::string text = engine::Files::Get().ReadAll(path);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The whole game on the desktop's own services, on a first start that nothing overrides.
class LocalServicesTest : public testing_support::RunningGameTest {
protected:
    LocalServicesTest() {
        consentRequired.reset();
        Install();
    }
    // Install() takes the workers and the main thread from engine(), so it runs again once the
    // base class has handled the restart.
    void OnRestart() override {
        RunningGameTest::OnRestart();
        Install();
    }
    void Install(std::string address = {}) {
        InstallLocalOnlineServices(engine::AppPaths::Current().dataDir, address, engine().workers(),
                                   engine().mainThread());
    }
    std::string EventLog() const { return DataPath("analytics/events.jsonl"); }
};

TEST_F(LocalServicesTest, EventsReachTheLogOnlyAfterAcceptAndGoWithAReject) {
    Boot();
    ASSERT_TRUE(engine::GameObject::Find("ConsentManager")->FindPath("ConsentCanvas")->activeSelf())
        << "without remote settings a first start asks";
    EXPECT_THAT(Lines(EventLog()), IsEmpty());

    Tap("Buttons/Button1");
    Step(2);
    const auto lines = Lines(EventLog());
    ASSERT_THAT(lines, SizeIs(2));
    // newGame happened during the start, while the log was still empty: events from before the
    // answer are held back and written in their order once consent is given.
    EXPECT_THAT(lines[0], HasSubstr("\"event\":\"newGame\""));
    EXPECT_THAT(lines[1], HasSubstr("\"event\":\"consentPrompt\""));
    EXPECT_THAT(lines[1], HasSubstr("\"hasConsent\":1,\"attribution\":\"{}\",\"attributed\":false"));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, HasSubstr("\"playedTime\":"));
        EXPECT_THAT(line, HasSubstr("\"actualLevel\":0}"));
    }
    EXPECT_THAT(lines[1], HasSubstr("\"playerLevel\":1,"));
    EXPECT_EQ(engine::Prefs::GetString("analyticsInstallationId").size(), 32u);

    ConsentManager::OpenConsentSettings();
    Step();
    Tap("Buttons/Button0");
    Step(2);
    // A reject removes the whole folder, not just the lines in the log.
    EXPECT_FALSE(engine::Files::Get().DirectoryExists(DataPath("analytics")));
    EXPECT_EQ(engine::Prefs::GetInt("analyticsDeletionStatus"), 1);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(LocalServicesTest, RemoteSettingsFromTheDataFolderDecideWithoutAPrompt) {
    // Written before Boot() because the start reads it. 90 differs from the default of 180
    // minutes, so the value can only come from this file.
    WriteDataFile("remote_settings.json", "{\"consentRequired\": false, \"boostDurationInMinutes\": 90}");
    Boot();
    EXPECT_FALSE(engine::GameObject::Find("ConsentManager")->FindPath("ConsentCanvas")->activeSelf());
    EXPECT_TRUE(ConsentManager::Instance()->IsTrackingAllowed());
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 90);
    // The settings alone allow tracking; no answer is stored as if the player had given one.
    EXPECT_FALSE(engine::Prefs::HasKey(prefs::kHasUserConsent.name));
    EXPECT_THAT(Lines(EventLog()), SizeIs(1)) << "the new game's event";
}

TEST_F(LocalServicesTest, RemoteSettingsComeFromTheConfiguredAddress) {
    testing_support::HttpServer server;
    server.Script({.body = "{\"consentRequired\": false}", .contentType = "application/json"});
    // Takes the place of the constructor's installation, and has to come before Boot(), which
    // starts the fetch.
    Install(server.Url("/remote.json"));
    Boot();
    engine().StepUntil([] { return RemoteSettingsManager::FetchFinished(); }, 600);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().ConsentRequired, false);
    EXPECT_EQ(server.Requests().at(0).path, "/remote.json");
}

TEST(LocalRemoteConfigTest, ADocumentMustBeASmallJsonObject) {
    struct Case {
        std::string text;
        bool reads;
    };
    // The last case is a well-formed object of 65,546 bytes, 10 more than 64 KiB, so it is refused
    // for its size alone. In the first, the text member is left out while the others are still
    // read.
    for (const Case& c : {Case{"{\"consentRequired\":true,\"iosMinRatingLevel\":4,\"name\":\"x\"}", true},
                          Case{"[1,2]", false}, Case{"12", false}, Case{"{\"a\":", false},
                          Case{"{\"pad\":\"" + std::string(64 * 1024, 'x') + "\"}", false}}) {
        SCOPED_TRACE(c.text.substr(0, 40));
        if (c.reads) {
            const auto values = LocalRemoteConfig::ReadDocument(c.text);
            EXPECT_EQ(std::get<bool>(values.at("consentRequired")), true);
            EXPECT_EQ(std::get<long long>(values.at("iosMinRatingLevel")), 4);
            EXPECT_FALSE(values.contains("name"));
        } else {
            EXPECT_THROW(LocalRemoteConfig::ReadDocument(c.text), std::exception);
        }
    }
}

class LocalEventLogTest : public testing_support::EngineTest {};

TEST_F(LocalEventLogTest, PastItsLimitTheOlderHalfGoes) {
    LocalEventLog log(engine::AppPaths::Current().dataDir);
    const std::string line(1000, 'e');
    // Each line takes 1,002 bytes with its digit and newline, so 1,100 of them come to 1,102,200
    // bytes. The last index is 1099, hence the leading 9 expected below.
    for (int index = 0; index < 1100; ++index) log.Append(std::to_string(index % 10) + line);
    const auto lines = Lines(log.File());
    EXPECT_LE(std::filesystem::file_size(log.File()), LocalEventLog::kMaxBytes);
    EXPECT_GT(lines.size(), 400u);
    // 1,046 such lines are the most that fit in 1 MiB (1,048,092 of 1,048,576 bytes); fewer must
    // be left, because a whole block of old lines goes at once.
    EXPECT_LT(lines.size(), 1046u);
    EXPECT_EQ(lines.back(), "9" + line) << "the newest line stays";
    for (const std::string& kept : lines) EXPECT_EQ(kept.size(), line.size() + 1) << "no line is cut";
}

}  // namespace
}  // namespace emberlore
