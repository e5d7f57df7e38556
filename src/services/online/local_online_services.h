#pragma once

#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/handle.h"
#include "engine/platform/http_client.h"
#include "engine/platform/online_services.h"

namespace emberlore {

// The desktop's honest stand-ins for the online services: events go to a log file in the data folder, the
// remote settings come from a configured address or a file there, and nothing else leaves the machine.

// The event log, "analytics/events.jsonl" in the data folder: one JSON object a line.
class LocalEventLog {
public:
    static constexpr size_t kMaxBytes = 1024 * 1024;

    explicit LocalEventLog(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    std::string Folder() const { return dataDir_ + "/analytics"; }
    std::string File() const { return Folder() + "/events.jsonl"; }
    // Past the size limit the older half of the lines goes.
    void Append(const std::string& line);
    void DeleteAll();

private:
    std::string dataDir_;
};

class LocalAnalyticsService final : public engine::AnalyticsService {
public:
    // Kept across a new game.
    static constexpr std::string_view kDeletionStatusKey = "analyticsDeletionStatus";
    static constexpr std::string_view kInstallationIdKey = "analyticsInstallationId";
    static constexpr std::string_view kUserIdKey = "analyticsUserId";
    static constexpr std::string_view kPlayerIdKey = "analyticsPlayerId";

    explicit LocalAnalyticsService(std::shared_ptr<LocalEventLog> log) : log_(std::move(log)) {}

    // By the online services' start.
    void Start();
    bool IsStarted() const override { return started_; }
    void SetConsentGranted(bool granted) override { granted_ = granted; }
    // Written only once started and granted.
    void RecordEvent(const engine::AnalyticsEvent& event) override;
    void RequestDataDeletion() override;

private:
    std::shared_ptr<LocalEventLog> log_;
    bool started_ = false;
    bool granted_ = false;
};

class LocalAttributionService final : public engine::AttributionService {
public:
    explicit LocalAttributionService(std::shared_ptr<LocalEventLog> log) : log_(std::move(log)) {}

    void Register(const engine::AttributionRegistration& registration) override {
        registration_ = registration;
    }
    void Start() override;
    void ShutdownWithDataDeletion() override { started_ = false; }
    void SendRegistrationComplete() override;
    void SendLevelComplete(int maxRating, std::string level) override;
    // An install of its own: not attributed.
    engine::Future<engine::InstallAttribution> RetrieveInstallAttribution() override;

private:
    void Write(const std::string& kind, const std::string& fields);

    std::shared_ptr<LocalEventLog> log_;
    engine::AttributionRegistration registration_;
    bool started_ = false;
};

class LocalOnlineServices final : public engine::OnlineServices {
public:
    explicit LocalOnlineServices(std::shared_ptr<LocalAnalyticsService> analytics)
        : analytics_(std::move(analytics)) {}

    engine::Future<bool> Initialize(std::string environment) override;
    bool IsSignedIn() const override { return signedIn_; }
    engine::Future<bool> SignInAnonymously() override;

private:
    std::shared_ptr<LocalAnalyticsService> analytics_;
    bool signedIn_ = false;
};

// Reads the configured address when there is one, else "remote_settings.json" in the data folder; with
// neither the fetch fails. A document over 64 KiB, or one that is no JSON object, fails too.
class LocalRemoteConfig final : public engine::RemoteConfig {
public:
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;

    LocalRemoteConfig(std::string address, std::string dataDir, engine::HttpClient client,
                      engine::MainThreadQueue& mainThread);
    ~LocalRemoteConfig() override;

    void SetEnvironmentId(std::string id) override { environmentId_ = std::move(id); }
    void Fetch() override;
    long long GetInt(std::string_view key, long long defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    bool HasKey(std::string_view key) const override { return values_.contains(std::string(key)); }

    // The values of a document; throws for one that is too long or no JSON object.
    using Values = std::map<std::string, std::variant<long long, bool>>;
    static Values ReadDocument(std::string_view text);

private:
    void Complete(bool success, const std::string& text, const std::string& error);

    std::string address_;
    std::string dataDir_;
    engine::HttpClient client_;
    engine::MainThreadQueue* mainThread_;
    std::string environmentId_;
    Values values_;
    std::stop_source stop_;
    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
};

// Installs the local forms for a data folder.
void InstallLocalOnlineServices(const std::string& dataDir, const std::string& remoteAddress,
                                engine::WorkerPool& workers, engine::MainThreadQueue& mainThread);

}  // namespace emberlore
