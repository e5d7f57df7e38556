/*
 * Checks how RemoteSettingsManager combines built-in defaults, the copy stored in the preferences
 * and the values of a remote fetch. Each test starts with a consent manager over fake services,
 * calls Fetch() to set up the manager, and then ends the fetch itself with Complete(), so the
 * state before and after the answer can be told apart. The stored text is compared as a whole,
 * which also fixes its member names and order.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "online_fixture.h"

namespace emberlore {
namespace {

class RemoteSettingsTest : public OnlineTest {
protected:
    RemoteSettingsTest() { Manager(); }
    // Leaves the fetch running: the two frames let the services start and the request go out, but
    // only Complete() on the fake answers it.
    void Fetch() {
        RemoteSettingsManager::Setup();
        Step(2);
    }
    std::string Stored() { return engine::Prefs::GetString("remoteSettings"); }
};

// The null is a third state beside true and false: nothing has decided yet whether consent is
// required.
constexpr char kDefaults[] =
    "{\"BoostDurationInMinutes\":180,\"IosMinRatingLevel\":8,\"AndroidMinRatingLevel\":8,\"ConsentRequired\":"
    "null}";

TEST_F(RemoteSettingsTest, WithoutASourceTheDefaultsAreStoredAndTheFetchEnds) {
    struct Case {
        const char* failure;
        bool servicesFail;
    };
    for (const Case c : {Case{"services", true}, Case{"fetch", false}}) {
        SCOPED_TRACE(c.failure);
        Restart();
        fakes_ = {};
        Manager();
        fakes_.online->failStart = c.servicesFail;
        Fetch();
        // When the services fail to start there is no fetch to answer, and the manager has to
        // finish by itself.
        if (!c.servicesFail) fakes_.remoteConfig->Complete(false);
        EXPECT_EQ(Stored(), kDefaults);
        EXPECT_TRUE(RemoteSettingsManager::FetchFinished());
        EXPECT_FALSE(RemoteSettingsManager::remoteSettings().ConsentRequired);
        EXPECT_EQ(fakes_.analytics->started, !c.servicesFail);
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "Remote Config could not be fetched: no network"), 1);
}

TEST_F(RemoteSettingsTest, AFetchAppliesAndStoresTheRemoteValues) {
    fakes_.remoteConfig->ints = {{"boostDurationInMinutes", 60}, {"androidMinRatingLevel", 12}};
    Fetch();
    EXPECT_EQ(fakes_.online->environments, std::vector<std::string>{"production"});
    fakes_.remoteConfig->Complete(true);
    const RemoteSettings& settings = RemoteSettingsManager::remoteSettings();
    EXPECT_EQ(settings.BoostDurationInMinutes, 60);
    EXPECT_EQ(settings.ConsentRequired, true) << "no consentRequired asks for consent";
    EXPECT_EQ(settings.MinRatingLevel(), 8);
    // The level is chosen at the time of the call, so the same settings object answers 8 before
    // this switch and 12 after it. The 8 is the default, as the fetch brought no iOS value.
    engine::Device::Current().isAndroid = true;
    EXPECT_EQ(settings.MinRatingLevel(), 12);
    EXPECT_EQ(Stored(),
              "{\"BoostDurationInMinutes\":60,\"IosMinRatingLevel\":8,\"AndroidMinRatingLevel\":12,"
              "\"ConsentRequired\":true}");
}

TEST_F(RemoteSettingsTest, RemoteValuesAreClampedWhereApplied) {
    struct Case {
        long long remote;
        int boost;
        int rating;
    };
    // Boosts are held to 1 to 10080 and rating levels to 1 to 1000. 1LL << 40 has only zeros in
    // its low 32 bits, so narrowing it to int before clamping would give 0 and then 1 instead of
    // the upper bounds.
    for (const Case c : {Case{0, 1, 1}, Case{-5, 1, 1}, Case{10080, 10080, 1000},
                         Case{1LL << 40, 10080, 1000}, Case{500, 500, 500}}) {
        SCOPED_TRACE(c.remote);
        fakes_.remoteConfig->ints = {{"boostDurationInMinutes", c.remote}, {"iosMinRatingLevel", c.remote}};
        Fetch();
        fakes_.remoteConfig->Complete(true);
        EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDuration(), c.boost);
        EXPECT_EQ(RemoteSettingsManager::remoteSettings().MinRatingLevel(), c.rating);
    }
    // A stored copy written by hand is held to the same bounds.
    RemoteSettingsManager::remoteSettings().BoostDurationInMinutes = 0;
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDuration(), 1);
}

TEST_F(RemoteSettingsTest, AnUnreadableStoredCopyIsReplacedByTheDefaults) {
    // Wrong in two ways: the number is a text and the closing brace is absent. The fetch is never
    // completed here, so the defaults must already replace the copy during setup.
    engine::Prefs::SetString("remoteSettings", "{\"BoostDurationInMinutes\":\"long\"");
    Fetch();
    EXPECT_EQ(Stored(), kDefaults);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 180);
    TakeErrors();
}

TEST_F(RemoteSettingsTest, TheStoredCopyAppliesUntilAFetchEnds) {
    // Both 30 and false differ from the defaults of 180 and null, which shows that the stored copy
    // is in use while the fetch is open.
    engine::Prefs::SetString(
        "remoteSettings",
        "{\"BoostDurationInMinutes\":30,\"IosMinRatingLevel\":8,\"AndroidMinRatingLevel\":8,"
        "\"ConsentRequired\":false}");
    Fetch();
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 30);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().ConsentRequired, false);
    EXPECT_FALSE(RemoteSettingsManager::FetchFinished());
}

TEST_F(RemoteSettingsTest, ASecondSetupWhileAFetchRunsSubscribesOnceAndAppliesOnce) {
    fakes_.remoteConfig->ints = {{"boostDurationInMinutes", 45}};
    Fetch();
    Fetch();
    // The second Setup() joins the running fetch instead of starting another.
    EXPECT_EQ(fakes_.remoteConfig->fetches, 1);
    fakes_.remoteConfig->Complete(true);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 45);
    // A stray second notice finds nobody subscribed.
    fakes_.remoteConfig->ints = {{"boostDurationInMinutes", 90}};
    fakes_.remoteConfig->Complete(true);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 45);
    EXPECT_TRUE(RemoteSettingsManager::FetchFinished());

    // The next reload fetches again; a failure then keeps what arrived and the finished flag.
    fakes_.remoteConfig->ints = {{"boostDurationInMinutes", 45}};
    Fetch();
    fakes_.remoteConfig->Complete(false);
    EXPECT_EQ(fakes_.remoteConfig->fetches, 2);
    EXPECT_EQ(RemoteSettingsManager::remoteSettings().BoostDurationInMinutes, 45);
    EXPECT_TRUE(RemoteSettingsManager::FetchFinished());
}

}  // namespace
}  // namespace emberlore
