/*
 * Replaces analytics, attribution, sign-in and remote configuration with objects that a test can
 * script and inspect. FakeOnlineServices shares ownership of the four with PlatformServices, so a
 * test sets flags and reads records on the same objects the game calls. Starting the online
 * services also marks analytics as started, through a plain pointer that Install connects. Answers
 * come through futures that are already settled, except for a remote fetch, which stays open until
 * the test completes it.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/online_services.h"

namespace testing_support {

// Scriptable stand-ins for the platform's online services, installed by FakeOnlineServices::Install. Each
// records what it was asked; a test decides when they start, fail or complete.
struct FakeAnalytics final : engine::AnalyticsService {
    bool started = false;
    // Empty until consent is first set, which tells "never asked" apart from a refusal.
    std::optional<bool> granted;
    std::vector<engine::AnalyticsEvent> recorded;
    int deletionRequests = 0;
    bool failSends = false;

    bool IsStarted() const override { return started; }
    void SetConsentGranted(bool value) override { granted = value; }
    void RecordEvent(const engine::AnalyticsEvent& event) override {
        // Throws before recording, so recorded holds only the events that went through.
        if (failSends) throw std::runtime_error("the analytics service is down");
        recorded.push_back(event);
    }
    void RequestDataDeletion() override { ++deletionRequests; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : recorded) names.push_back(event.name);
        return names;
    }
};

struct FakeAttribution final : engine::AttributionService {
    std::vector<std::string> calls;  // "register <id> <level> <partner>", "start", "shutdown",
                                     // "registrationComplete", "levelComplete <rating> <level>"
    engine::Future<engine::InstallAttribution> retrieval =
        engine::MakeReadyFuture(engine::InstallAttribution{});

    void Register(const engine::AttributionRegistration& r) override {
        calls.push_back("register " + r.applicationId + " " + r.logLevel + " " + r.partnerName);
    }
    void Start() override { calls.push_back("start"); }
    void ShutdownWithDataDeletion() override { calls.push_back("shutdown"); }
    void SendRegistrationComplete() override { calls.push_back("registrationComplete"); }
    void SendLevelComplete(int maxRating, std::string level) override {
        calls.push_back("levelComplete " + std::to_string(maxRating) + " " + level);
    }
    engine::Future<engine::InstallAttribution> RetrieveInstallAttribution() override { return retrieval; }
};

struct FakeOnline final : engine::OnlineServices {
    bool failStart = false;
    bool signedIn = false;
    std::vector<std::string> environments;
    // Not owned: the analytics object must live as long as this may be initialized. Null is
    // allowed and starts nothing.
    FakeAnalytics* analytics = nullptr;  // started with the services

    engine::Future<bool> Initialize(std::string environment) override {
        // Noted before the outcome is decided, so failed attempts appear as well.
        environments.push_back(environment);
        engine::Future<bool> done;
        if (failStart) {
            // The failure travels in the future and is not thrown from the call, so callers meet
            // it where they read the result. SignInAnonymously reads the same flag at its own
            // call; a test can clear or set it in between to fail just one of the two.
            done.SetError(std::make_exception_ptr(std::runtime_error("no network")));
        } else {
            if (analytics) analytics->started = true;
            done.SetValue(true);
        }
        return done;
    }
    bool IsSignedIn() const override { return signedIn; }
    engine::Future<bool> SignInAnonymously() override {
        engine::Future<bool> done;
        if (failStart) {
            done.SetError(std::make_exception_ptr(std::runtime_error("no network")));
        } else {
            signedIn = true;
            done.SetValue(true);
        }
        return done;
    }
};

struct FakeRemoteConfig final : engine::RemoteConfig {
    std::vector<std::pair<std::string, long long>> ints;
    std::vector<std::pair<std::string, bool>> bools;
    int fetches = 0;
    std::string environmentId;

    void SetEnvironmentId(std::string id) override { environmentId = std::move(id); }
    // Only counts. The fetch stays pending until Complete is called, so put new values into ints
    // and bools before that if the listeners are to read them.
    void Fetch() override { ++fetches; }
    // Ends the running fetch as the service would.
    void Complete(bool success) { fetchCompleted(success); }

    // The first entry with the key wins: with {"a", 1} and {"a", 2}, GetInt("a", 0) gives 1.
    // Change an existing entry instead of adding a second one. A key found only in bools gives the
    // default here.
    long long GetInt(std::string_view key, long long defaultValue) const override {
        for (const auto& [name, value] : ints)
            if (name == key) return value;
        return defaultValue;
    }
    bool GetBool(std::string_view key, bool defaultValue) const override {
        for (const auto& [name, value] : bools)
            if (name == key) return value;
        return defaultValue;
    }
    // Looks through both lists, so it can be true for a key whose GetInt still returns the
    // default.
    bool HasKey(std::string_view key) const override {
        for (const auto& entry : ints)
            if (entry.first == key) return true;
        for (const auto& entry : bools)
            if (entry.first == key) return true;
        return false;
    }
};

// All four, installed on the current engine. Make it after the engine (and again after a restart).
struct FakeOnlineServices {
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<FakeOnline> online = std::make_shared<FakeOnline>();
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();

    FakeOnlineServices() { Install(); }
    void Install() {
        // Connected before the services are handed over, so an Initialize from the game finds its
        // analytics. Calling Install again puts back the same objects with their records and
        // flags; a new FakeOnlineServices starts with empty ones.
        online->analytics = analytics.get();
        auto& services = engine::PlatformServices::Current();
        services.analytics = analytics;
        services.attribution = attribution;
        services.online = online;
        services.remoteConfig = remoteConfig;
    }
};

}  // namespace testing_support
