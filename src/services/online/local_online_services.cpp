/*
 * Runs analytics, attribution, sign-in and remote settings on the local machine, with futures that
 * are ready at once. InstallLocalOnlineServices puts the four objects into PlatformServices:
 * analytics and attribution share one LocalEventLog, and the online services hold the same
 * analytics object, so that Initialize starts the one that records. An event becomes a JSON line
 * and goes to Append, which trims the file once it grows too long; before Start nothing is
 * written. Remote settings go from Fetch, by HTTP or from a file, to Complete, which replaces the
 * values and raises fetchCompleted, while the getters answer from the last document that could be
 * read.
 */
#include "services/online/local_online_services.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/document.h"
#include "engine/json/writer.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/preference_store.h"

namespace emberlore {

namespace {

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The first call for a key makes an id and stores it; later calls return the same one, so a
// repeated start or sign-in does not change who is recorded.
std::string StoredId(std::string_view key) {
    std::string id = engine::Prefs::GetString(key);
    if (id.empty()) {
        id = engine::NewGuid();
        engine::Prefs::SetString(key, id);
    }
    return id;
}

void WriteParameter(engine::json::Writer& writer, const engine::AnalyticsParameter& value) {
    std::visit(
        [&writer](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The types are compared exactly, so a bool is not taken for an int and comes out as
            // true or false. Whatever is neither int, float nor bool must be something Text
            // accepts.
            if constexpr (std::is_same_v<T, int>)
                writer.Integer(v);
            else if constexpr (std::is_same_v<T, float>)
                writer.Real(v);
            else if constexpr (std::is_same_v<T, bool>)
                writer.Bool(v);
            else
                writer.Text(v);
        },
        value);
}

}  // namespace

void LocalEventLog::Append(const std::string& line) {
    engine::FileSystem& files = engine::Files::Get();
    files.CreateDirectories(Folder());
    const std::string path = File();
    // With an error code, file_size reports a file that is not there yet instead of throwing; the
    // line is then appended without a size check.
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(path, unknownSize);
    // The 1 counts the line break. At 1,048,570 bytes a line of 5 still fits, as 1,048,576 is the
    // limit itself; a line of 6 leads to the trimming below.
    if (unknownSize || size + line.size() + 1 <= kMaxBytes) {
        files.Append(path, line + '\n');
        return;
    }
    std::string text = files.ReadAll(path) + line + '\n';
    // The newer half stays, from the first line that begins past the middle.
    const size_t cut = text.find('\n', text.size() / 2);
    // With ten lines of 100 bytes, breaks included, the search starts at byte 500 and finds the
    // break at 599, so the text from byte 600 on stays: the last four lines. The line that begins
    // exactly at the middle goes too.
    files.WriteAll(path, std::string_view(text).substr(cut == std::string::npos ? text.size() : cut + 1));
}

void LocalEventLog::DeleteAll() {
    engine::FileSystem& files = engine::Files::Get();
    const std::string path = File();
    if (files.Exists(path)) files.Delete(path);
    // The error code keeps a folder that is missing or cannot be removed from throwing. Append
    // creates the folder again, so logging can go on after a deletion.
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

// Both ids must be stored before events are let through, because RecordEvent reads the
// installation id from the preferences and does not create one.
void LocalAnalyticsService::Start() {
    StoredId(kInstallationIdKey);
    StoredId(kUserIdKey);
    started_ = true;
}

void LocalAnalyticsService::RecordEvent(const engine::AnalyticsEvent& event) {
    // An event that comes before the start or without consent is dropped, not kept for later.
    if (!started_ || !granted_) return;
    engine::json::Writer writer;
    writer.BeginObject();
    writer.Key("event");
    writer.Text(event.name);
    writer.Key("time");
    writer.Text(Timestamp());
    writer.Key("installationId");
    writer.Text(engine::Prefs::GetString(kInstallationIdKey));
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [key, value] : event.parameters) {
        writer.Key(key);
        WriteParameter(writer, value);
    }
    writer.EndObject();
    writer.EndObject();
    log_->Append(std::move(writer).Finish());
}

// The log is shared, so the attribution lines go as well. The stored ids, the consent and the
// started state stay as they are, and later events are recorded again.
void LocalAnalyticsService::RequestDataDeletion() {
    log_->DeleteAll();
    engine::Prefs::SetInt(kDeletionStatusKey, 1);
    engine::Log::Info("The collected analytics data was deleted");
}

void LocalAttributionService::Start() {
    started_ = true;
}

// The fields are pasted in as raw JSON: they must be empty or begin with a comma, with their texts
// already quoted and escaped. The kind is not escaped either, so it has to be a plain word.
void LocalAttributionService::Write(const std::string& kind, const std::string& fields) {
    if (!started_) return;
    log_->Append("{\"attribution\":\"" + kind + "\",\"time\":\"" + Timestamp() + "\"" + fields + "}");
}

void LocalAttributionService::SendRegistrationComplete() {
    Write("registrationComplete", "");
}

void LocalAttributionService::SendLevelComplete(int maxRating, std::string level) {
    // A writer of its own quotes and escapes the level name. A rating of 5 and the level Cave add
    // ,"maxRating":5,"level":"Cave" to the line.
    engine::json::Writer writer;
    writer.Text(level);
    Write("levelComplete",
          ",\"maxRating\":" + std::to_string(maxRating) + ",\"level\":" + std::move(writer).Finish());
}

engine::Future<engine::InstallAttribution> LocalAttributionService::RetrieveInstallAttribution() {
    return engine::MakeReadyFuture(engine::InstallAttribution{});
}

engine::Future<bool> LocalOnlineServices::Initialize(std::string environment) {
    engine::Log::Info("Local online services started for " + environment);
    analytics_->Start();
    return engine::MakeReadyFuture(true);
}

engine::Future<bool> LocalOnlineServices::SignInAnonymously() {
    // Signing in only makes sure that a player id is stored; the signed-in flag itself lasts as
    // long as this object.
    StoredId(LocalAnalyticsService::kPlayerIdKey);
    signedIn_ = true;
    return engine::MakeReadyFuture(true);
}

LocalRemoteConfig::LocalRemoteConfig(std::string address, std::string dataDir, engine::HttpClient client,
                                     engine::MainThreadQueue& mainThread)
    : address_(std::move(address)), dataDir_(std::move(dataDir)), client_(client), mainThread_(&mainThread) {}

// The callbacks given to the HTTP client and the main thread hold a bare this. The life token
// handed over with them outlives this object and must say that it is gone before the members are
// destroyed.
LocalRemoteConfig::~LocalRemoteConfig() {
    life_->alive = false;
    stop_.request_stop();
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadDocument(std::string_view text) {
    if (text.size() > kMaxDocumentBytes)
        throw std::runtime_error("the remote settings are longer than " + std::to_string(kMaxDocumentBytes) +
                                 " bytes");
    const engine::json::Document document(text);
    const engine::json::Value root = document.root();
    if (root.kind() != engine::json::Kind::Object)
        throw std::runtime_error("the remote settings are no JSON object");
    Values values;
    // Members of other kinds, such as texts or fractions, are skipped without an error; for them
    // the getters return the caller's default.
    for (const engine::json::Value member : root) {
        if (member.kind() == engine::json::Kind::Integer)
            values[std::string(member.key())] = static_cast<long long>(member.AsInteger());
        else if (member.kind() == engine::json::Kind::Bool)
            values[std::string(member.key())] = member.AsBool();
    }
    return values;
}

void LocalRemoteConfig::Fetch() {
    if (!address_.empty()) {
        client_.Send(
            {.url = address_}, stop_.get_token(), *mainThread_, life_, [this](engine::HttpResponse response) {
                if (!response.Succeeded()) {
                    const std::string why =
                        response.error.empty() ? "status " + std::to_string(response.status) : response.error;
                    Complete(false, {}, why);
                } else {
                    Complete(true, response.body, {});
                }
            });
        return;
    }
    const std::string path = dataDir_ + "/remote_settings.json";
    std::string text;
    std::string error;
    try {
        if (!engine::Files::Get().Exists(path))
            throw std::runtime_error("no remote settings address and no " + path);
        text = engine::Files::Get().ReadAll(path);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Completes as a network fetch would, on a later turn of the main thread.
    mainThread_->Post(life_, [this, text = std::move(text), error = std::move(error)] {
        // The error text doubles as the result: it is empty only when reading threw nothing.
        Complete(error.empty(), text, error);
    });
}

void LocalRemoteConfig::Complete(bool success, const std::string& text, const std::string& error) {
    if (success) {
        try {
            // The assignment happens only after the whole document was read, so a bad one leaves
            // the earlier values in place.
            values_ = ReadDocument(text);
        } catch (const std::exception& failure) {
            engine::Log::Warning(std::string("Remote Config could not be fetched: ") + failure.what());
            fetchCompleted(false);
            return;
        }
    } else {
        engine::Log::Warning("Remote Config could not be fetched: " + error);
    }
    fetchCompleted(success);
}

long long LocalRemoteConfig::GetInt(std::string_view key, long long defaultValue) const {
    const auto found = values_.find(std::string(key));
    // A key of the other type counts as missing here, though HasKey reports it: with
    // "consentRequired": 1, GetBool returns its default.
    if (found == values_.end() || !std::holds_alternative<long long>(found->second)) return defaultValue;
    return std::get<long long>(found->second);
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const auto found = values_.find(std::string(key));
    if (found == values_.end() || !std::holds_alternative<bool>(found->second)) return defaultValue;
    return std::get<bool>(found->second);
}

// The remote config keeps a pointer to the main thread's queue, so the queue must outlive it.
void InstallLocalOnlineServices(const std::string& dataDir, const std::string& remoteAddress,
                                engine::WorkerPool& workers, engine::MainThreadQueue& mainThread) {
    const auto log = std::make_shared<LocalEventLog>(dataDir);
    const auto analytics = std::make_shared<LocalAnalyticsService>(log);
    engine::PlatformServices& services = engine::PlatformServices::Current();
    services.analytics = analytics;
    services.attribution = std::make_shared<LocalAttributionService>(log);
    services.online = std::make_shared<LocalOnlineServices>(analytics);
    services.remoteConfig =
        std::make_shared<LocalRemoteConfig>(remoteAddress, dataDir, engine::HttpClient(workers), mainThread);
}

}  // namespace emberlore
