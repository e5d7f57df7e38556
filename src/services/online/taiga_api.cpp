/*
 * Builds bug and cheat reports as JSON and posts them to the configured report host. A report
 * passes from SubmitBug, UploadGameFiles or ReportCheating to RequestBody, which joins title,
 * text, tags and Base64 attachments, and then to Post, which hands the outcome to a callback on
 * the main thread. Future-based callers get true, false or an error from it, while a cheat report
 * only logs its end. The host in ServiceSettings switches everything: without a usable one
 * REPORT_URL is empty, ReportsOff answers true and nothing is sent. System info and logs are
 * reduced to ASCII before they are encoded.
 */
#include "services/online/taiga_api.h"

#include <sys/utsname.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/json/document.h"
#include "engine/json/writer.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/app_version.h"
#include "frame/files/controller.h"
#include "frame/log_manager.h"
#include "frame/panels/panel_manager.h"
#include "frame/preference_keys.h"
#include "hero/difficulty.h"
#include "items/skin_collection.h"
#include "services/online/analytics_manager.h"
#include "services/scores/cloud_services_manager.h"
#include "services/service_settings.h"

namespace emberlore {

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kLogDays = 14;

void WriteTextArray(engine::json::Writer& writer, const std::vector<std::string>& texts) {
    writer.BeginArray();
    for (const std::string& text : texts) writer.Text(text);
    writer.EndArray();
}

// A stored JSON text written into the report as it stands; an unreadable one as null.
void CopyValue(engine::json::Writer& writer, const engine::json::Value& value) {
    using engine::json::Kind;
    switch (value.kind()) {
        case Kind::Null: writer.Null(); break;
        case Kind::Bool: writer.Bool(value.AsBool()); break;
        case Kind::Integer: writer.Integer(value.AsInteger()); break;
        case Kind::Real: writer.Real(value.AsReal()); break;
        case Kind::Text: writer.Text(value.AsText()); break;
        case Kind::Array:
            writer.BeginArray();
            for (const engine::json::Value item : value) CopyValue(writer, item);
            writer.EndArray();
            break;
        case Kind::Object:
            writer.BeginObject();
            for (const engine::json::Value member : value) {
                // Inside an object the key has to come before its value; the recursion then writes
                // that value, whatever its depth.
                writer.Key(member.key());
                CopyValue(writer, member);
            }
            writer.EndObject();
            break;
    }
}

void CopyStoredJson(engine::json::Writer& writer, const std::string& text) {
    try {
        // The text is parsed before the writer is touched, so a broken one leaves a single null
        // behind the key and the report around it remains valid JSON.
        const engine::json::Document document(text);
        CopyValue(writer, document.root());
    } catch (const std::exception&) {
        writer.Null();
    }
}

struct ReportClient {
    TaigaAPI api;
};

// The newest part of a long text that fits in limit bytes, starting at a line.
std::string NewestLines(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    // The text is longer than the limit here, so start is at least 1 and the look at the byte
    // before it stays in range.
    size_t start = text.size() - limit;
    // A start right behind a line break already begins a line and is kept. For "aa\nbbb\ncc\n" and
    // a limit of 7, start is 3 and "bbb\ncc\n" remains; with a limit of 5 it falls inside "bbb"
    // and moves on to "cc\n". A tail without any line break gives an empty text.
    if (text[start - 1] != '\n') {
        const size_t lineEnd = text.find('\n', start);
        start = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    return text.substr(start);
}

}  // namespace

std::string ReportPayload::ToJson() const {
    engine::json::Writer writer;
    writer.BeginObject();
    writer.Key("subject");
    writer.Text(subject);
    writer.Key("description");
    writer.Text(description);
    writer.Key("tags");
    WriteTextArray(writer, tags);
    writer.Key("attachments");
    writer.BeginArray();
    for (const ReportAttachment& attachment : attachments) {
        writer.BeginObject();
        writer.Key("name");
        writer.Text(attachment.name);
        writer.Key("contentBase64");
        writer.Text(attachment.contentBase64);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::move(writer).Finish();
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Each begun group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char matter: where char is signed, a byte from 0x80 up would widen
        // to a negative number and set the bits of its neighbours.
        const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                               static_cast<unsigned char>(bytes[i + 2]);
        // Takes the 24 bits six at a time from the top: "Man" is 0x4D616E, which splits into 19,
        // 22, 5 and 46 and gives "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64Alphabet[(group >> shift) & 63];
    }
    const size_t rest = bytes.size() - i;
    // One or two bytes are left over. The missing ones count as zero bits and padding fills the
    // group up to four characters: "M" gives "TQ==" and "Ma" gives "TWE=".
    if (rest > 0) {
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kBase64Alphabet[(group >> 18) & 63];
        out += kBase64Alphabet[(group >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Returns nothing for a host that may be used, else the reason against it. The host is pasted
// between scheme and path, so characters that would end it or start another part of the address
// are refused: "localhost:9000" passes, "localhost/api" does not. The port itself is not checked.
std::optional<std::string> ReportHostRefusal(std::string_view host) {
    if (host.empty()) return "no report host";
    if (host.find("://") != std::string_view::npos ||
        host.find_first_of("/@?# \t\r\n") != std::string_view::npos)
        return "a report host is a bare host with an optional port, not '" + std::string(host) + "'";
    return std::nullopt;
}

TaigaAPI& TaigaAPI::Instance() {
    return engine::Service<ReportClient>().api;
}

TaigaAPI::TaigaAPI() : client_(engine::Engine::Current().workers()) {}

TaigaAPI::~TaigaAPI() {
    life_->alive = false;
}

// An empty host is a valid choice that turns reports off without a message. A refused one is
// logged and then stored as empty, so an earlier host does not stay in use.
void TaigaAPI::UseReportHost(std::string host) {
    if (!host.empty()) {
        if (auto refusal = ReportHostRefusal(host)) {
            engine::Log::Error("The report host is refused, reports stay off: " + *refusal);
            host.clear();
        }
    }
    ServiceSettings::Current().reportHost = std::move(host);
}

// Worked out anew on each call, so a changed host counts from the next report on. The host is
// checked again here because the setting is not only reachable through UseReportHost. An empty
// result means that reports are off.
std::string TaigaAPI::REPORT_URL() const {
    const std::string& host = ServiceSettings::Current().reportHost;
    if (ReportHostRefusal(host)) return {};
    // Plain http only where the HTTP client allows it, on this machine.
    const std::string plain = "http://" + host + std::string(kReportPath);
    // The client is asked about the plain address first; if it refuses that one, the same host and
    // path are used with https.
    return engine::HttpClient::Refusal(plain) ? "https://" + host + std::string(kReportPath) : plain;
}

// The sender has no field of its own and goes to the end of the description: "Crash" from "Player
// 7" becomes "Crash", an empty line and " Created by: Player 7".
std::string TaigaAPI::RequestBody(std::string_view title, std::string_view description, std::string_view name,
                                  std::vector<std::string> tags, std::vector<ReportAttachment> attachments) {
    const ReportPayload payload{
        .subject = std::string(title),
        .description = std::string(description) + "\n\n Created by: " + std::string(name),
        .tags = std::move(tags),
        .attachments = std::move(attachments)};
    return payload.ToJson();
}

// Calls done with an exception when the request was cancelled or failed, else with whether the
// service accepted the report. The caller must have checked ReportsOff before, since an empty
// address is not caught here.
void TaigaAPI::Post(std::string body, std::stop_token cancellation,
                    std::function<void(std::exception_ptr, bool)> done) {
    client_.Send({.method = engine::HttpRequest::Method::Post,
                  .url = REPORT_URL(),
                  .body = std::move(body),
                  .contentType = "application/json; charset=utf-8"},
                 std::move(cancellation), engine::Engine::Current().mainThread(), life_,
                 [done = std::move(done)](const engine::HttpResponse& response) {
                     // Throwing and catching at once turns the outcome into an exception pointer
                     // that keeps its type, so a caller can tell ReportCancelled from a real
                     // failure. The calls of done stand outside the try block: an exception thrown
                     // by done does not lead to a second call.
                     try {
                         if (response.outcome == engine::HttpResponse::Outcome::Cancelled)
                             throw ReportCancelled();
                         if (response.outcome == engine::HttpResponse::Outcome::Failed)
                             throw std::runtime_error("the report could not be sent: " + response.error);
                     } catch (...) {
                         done(std::current_exception(), false);
                         return;
                     }
                     // Only 201, Created, counts as accepted; a 200 arrives as false without an
                     // error.
                     done(nullptr, response.status == 201);
                 });
}

bool TaigaAPI::ReportsOff() {
    if (!REPORT_URL().empty()) return false;
    // The exchange sets the flag and returns its old value, so the message is not repeated for
    // every report that is held back.
    if (!std::exchange(toldOff_, true)) engine::Log::Info("Reports are off: no report host is set.");
    return true;
}

engine::Future<bool> TaigaAPI::SendReport(std::string_view title, std::string_view description,
                                          std::string_view name, std::vector<std::string> tags,
                                          std::vector<ReportAttachment> attachments,
                                          std::stop_token cancellation) {
    if (ReportsOff()) return engine::MakeReadyFuture(false);
    engine::Future<bool> result;
    Post(RequestBody(title, description, name, std::move(tags), std::move(attachments)),
         std::move(cancellation), [result](std::exception_ptr failure, bool accepted) {
             if (failure)
                 result.SetError(failure);
             else
                 result.SetValue(accepted);
         });
    return result;
}

// Gives two attachments, or 17 with the game files: five files, each as the file itself, its
// backup and its temporary copy. Copies that are missing or unreadable are still listed, as
// ReadGameFile returns a note in their place.
std::vector<ReportAttachment> TaigaAPI::BuildAttachments(bool withGameFiles) {
    std::vector<ReportAttachment> attachments;
    attachments.push_back({"systemInfo.json", Base64Encode(BuildSystemInfo())});
    attachments.push_back({"logs.txt", Base64Encode(BuildLogFile())});
    if (withGameFiles) {
        for (const std::string& file : GameFileNames(prefs::kActualLevel.Get())) {
            for (const std::string& copy :
                 {file, Controller::GetBackupPath(file), Controller::GetTempPath(file)})
                attachments.push_back(ReadGameFile(copy));
        }
    }
    return attachments;
}

engine::Future<bool> TaigaAPI::UploadGameFiles(std::string_view title, std::string_view description,
                                               std::string_view name, std::vector<std::string> tags,
                                               std::stop_token cancellation, bool withGameFiles) {
    // SendReport asks this too, but the arguments are built before it runs; asking here saves
    // reading and encoding the files when nothing can be sent.
    if (ReportsOff()) return engine::MakeReadyFuture(false);
    return SendReport(title, description, name, std::move(tags), BuildAttachments(withGameFiles),
                      std::move(cancellation));
}

engine::Future<bool> TaigaAPI::SubmitBug(std::string_view title, std::string_view description,
                                         std::string_view name) {
    return SendReport(title, description, name, {std::string(report_tags::kMock)}, {},
                      std::stop_source().get_token());
}

void TaigaAPI::ReportCheating(std::string_view text) {
    const std::string subject = "Player might be cheating on " + std::string(text);
    // In the log too, so that it shows in later bug reports and where reports are off.
    engine::Log::Warning(subject);
    try {
        // Getting the instance and building the body belong inside the try block, so that a
        // failure there is logged as well and does not reach the code that noticed the cheating.
        TaigaAPI& api = Instance();
        if (api.ReportsOff()) return;
        std::string body = RequestBody(subject, text, CloudServicesManager::GetPlayerString(),
                                       {std::string(report_tags::kCheating)}, api.BuildAttachments(false));
        // Nobody waits for it: its end is only logged, so that no failure can reach the game.
        api.Post(std::move(body), std::stop_source().get_token(),
                 [subject](std::exception_ptr failure, bool accepted) {
                     try {
                         // Rethrown only to get at the message; the handler below logs it.
                         if (failure) std::rethrow_exception(failure);
                         if (!accepted)
                             engine::Log::Warning("The report service did not accept the cheat report: " +
                                                  subject);
                     } catch (const std::exception& error) {
                         engine::Log::Warning(std::string("The cheat report failed: ") + error.what());
                     }
                 });
    } catch (const std::exception& failure) {
        engine::Log::Warning("The cheat report '" + subject + "' failed: " + failure.what());
    }
}

std::vector<std::string> TaigaAPI::GameFileNames(int area) {
    // Areas 0 to 9 get a leading zero, so 3 gives "quests_03_save.json" and 12 gives
    // "quests_12_save.json". A negative area is written as it is.
    const std::string nn = (area >= 0 && area < 10 ? "0" : "") + std::to_string(area);
    // Each name begins with a slash because ReadGameFile appends it directly to the data folder.
    return {"/JSON/Items/inventory.json", "/JSON/Character/skillSpec.json",
            "/JSON/Quests/quests_" + nn + "_save.json", "/JSON/Tilemaps/map_" + nn + "_save.json",
            "/JSON/Tilemaps/map_" + nn + "_progress.json"};
}

// What went wrong with a file is told by a suffix on the attachment's name and a short text as its
// content, so one bad file does not cost the whole report.
ReportAttachment TaigaAPI::ReadGameFile(const std::string& fileName) {
    const std::string path = engine::AppPaths::Current().dataDir + fileName;
    // A name without a slash stays whole: rfind then returns npos, and adding 1 wraps to 0.
    const std::string shortName = fileName.substr(fileName.rfind('/') + 1);
    engine::FileSystem& files = engine::Files::Get();
    // A folder in the file's place is there but cannot be read.
    if (!files.Exists(path) && !files.DirectoryExists(path))
        return {shortName + "_file_not_existing", Base64Encode("File does not exist!")};
    try {
        const std::string bytes = files.ReadAll(path);
        // An empty file is sent with a note as content, which tells it apart from an attachment
        // that lost its bytes on the way.
        return {shortName, Base64Encode(bytes.empty() ? std::string("File is empty!") : bytes)};
    } catch (const std::exception&) {
        return {shortName + "_reading_exception", Base64Encode("Exception when reading the file!")};
    }
}

std::string TaigaAPI::BuildSystemInfo() {
    utsname system{};
    // When uname fails, its fields are not used and "unknown" is written for the machine and the
    // system.
    const bool named = uname(&system) == 0;
    engine::json::Writer writer(engine::json::Layout::Indented);
    writer.BeginObject();
    // The machine type, never the host name, which may name the player.
    writer.Key("deviceModel");
    writer.Text(std::string("Desktop ") + (named ? system.machine : "unknown"));
    // The software renderer and the Linux family, in the numbering the service reads.
    writer.Key("graphicsDeviceType");
    writer.Integer(4);
    writer.Key("operatingSystemFamily");
    writer.Integer(3);
    writer.Key("version");
    writer.Text(kGameVersion);
    writer.Key("operatingSystem");
    writer.Text(named ? std::string(system.sysname) + " " + system.release : std::string("unknown"));
    writer.Key("playerLevel");
    writer.Integer(prefs::kPlayerLevel.Get());
    writer.Key("totalSpentTime");
    writer.Real(prefs::kTotalSpentTime.Get());
    writer.Key("isPositionFree");
    writer.Integer(prefs::kPositionFree.Get());
    writer.Key("xPos");
    writer.Real(prefs::kPlayerX.Get());
    writer.Key("yPos");
    writer.Real(prefs::kPlayerY.Get());
    writer.Key("actualLevel");
    writer.Integer(prefs::kActualLevel.Get());
    writer.Key("playerSkillpoints");
    writer.Integer(prefs::kPlayerSkillpoints.Get());
    writer.Key("difficulty");
    writer.Integer(Difficulty::GetDifficulty().Level());
    writer.Key("isAnalyticsEnabled");
    writer.Bool(AnalyticsManager::IsAnalyticsEnabled());
    writer.Key("openPanels");
    WriteTextArray(writer, PanelManager::PrintPanels());
    writer.Key("time");
    writer.Real(static_cast<float>(engine::Time::time()));
    writer.Key("boni");
    // The preference holds JSON text; copied value by value it becomes a nested part of the
    // report, not a quoted string.
    CopyStoredJson(writer, prefs::kPlayerBoni.Get());
    writer.Key("equippedSkin");
    writer.Integer(static_cast<int>(SkinCollection::Instance().EquippedSkin));
    writer.Key("credits");
    writer.BeginArray();
    for (const auto credit : SkinCollection::Instance().GetAvailableCredits())
        writer.Integer(static_cast<int>(credit));
    writer.EndArray();
    writer.EndObject();
    return StringToByteArray(std::move(writer).Finish());
}

std::string TaigaAPI::BuildLogFile() {
    // Trimming before the conversion keeps the limit valid, as StringToByteArray cannot make a
    // text longer. The limit counts the bytes before Base64, which adds about a third.
    return StringToByteArray(NewestLines(LogManager::Instance().GetLastDaysLog(kLogDays), kMaxLogBytes));
}

// Reduces UTF-8 to ASCII with one question mark for each code point beyond it. Bytes of the form
// 10xxxxxx continue a code point and are dropped: a two-byte C3 A9 gives "?", and so does a
// three-byte E2 82 AC.
std::string TaigaAPI::StringToByteArray(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            bytes += c;
        else if ((byte & 0xC0) != 0x80)
            bytes += '?';  // the lead byte of a code point; its tail is dropped
    }
    return bytes;
}

}  // namespace emberlore
