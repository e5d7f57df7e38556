#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/platform/http_client.h"

namespace emberlore {

struct ReportAttachment {
    std::string name;
    std::string contentBase64;
};

// A report's request body.
struct ReportPayload {
    std::string subject;
    std::string description;
    std::vector<std::string> tags;
    std::vector<ReportAttachment> attachments;

    // Compact, members in order.
    std::string ToJson() const;
};

namespace report_tags {
inline constexpr std::string_view kCheating = "cheating";
inline constexpr std::string_view kMock = "mock";
inline constexpr std::string_view kUserInfo = "userinfo";
}  // namespace report_tags

// Standard Base64 with padding.
std::string Base64Encode(std::string_view bytes);

// Why a report host may not be used; none when it may. A host is bare, with an optional port.
std::optional<std::string> ReportHostRefusal(std::string_view host);

// A report ended by its caller's cancellation.
struct ReportCancelled : std::runtime_error {
    ReportCancelled() : std::runtime_error("the report was cancelled") {}
};

// The client of the maintainers' report service: one for the engine's life, with one HTTP client, whose rules
// hold (https, or plain http on this machine only). Answers are read on the main thread.
class TaigaAPI {
public:
    static constexpr std::string_view kReportPath = "/reportEmberlore";
    // The log attachment keeps the newest lines that fit, so that a long history cannot make a report larger
    // than a server takes.
    static constexpr size_t kMaxLogBytes = 4 * 1024 * 1024;

    static TaigaAPI& Instance();
    TaigaAPI();
    ~TaigaAPI();
    TaigaAPI(const TaigaAPI&) = delete;
    TaigaAPI& operator=(const TaigaAPI&) = delete;

    // Sets the report host; one that is not a bare host is refused with a logged error, and reports stay off.
    static void UseReportHost(std::string host);
    // Empty when no usable report host is set: then nothing is ever sent.
    std::string REPORT_URL() const;

    // True only when the service answered 201. A transport failure or a cancellation ends the future with
    // an error (ReportCancelled for the latter).
    engine::Future<bool> SendReport(std::string_view title, std::string_view description,
                                    std::string_view name, std::vector<std::string> tags,
                                    std::vector<ReportAttachment> attachments, std::stop_token cancellation);
    // The system information, the logs and, on request, the current area's save files; SendReport's answer.
    engine::Future<bool> UploadGameFiles(std::string_view title, std::string_view description,
                                         std::string_view name, std::vector<std::string> tags,
                                         std::stop_token cancellation, bool withGameFiles);
    engine::Future<bool> SubmitBug(std::string_view title, std::string_view description,
                                   std::string_view name);
    // Sent in the background; never throws, every failure is logged.
    static void ReportCheating(std::string_view text);

    // fileName relative to the data folder, starting with '/'.
    static ReportAttachment ReadGameFile(const std::string& fileName);
    static std::string BuildSystemInfo();
    static std::string BuildLogFile();
    // One '?' per code point outside ASCII.
    static std::string StringToByteArray(std::string_view text);
    // The save files a bug report carries for an area, in order.
    static std::vector<std::string> GameFileNames(int area);

private:
    // True, and said once a run, when no report host is set.
    bool ReportsOff();
    std::vector<ReportAttachment> BuildAttachments(bool withGameFiles);
    static std::string RequestBody(std::string_view title, std::string_view description,
                                   std::string_view name, std::vector<std::string> tags,
                                   std::vector<ReportAttachment> attachments);
    // done runs on the main thread with the failure or whether the service answered 201; never after this
    // client went.
    void Post(std::string body, std::stop_token cancellation,
              std::function<void(std::exception_ptr, bool)> done);

    engine::HttpClient client_;
    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    bool toldOff_ = false;
};

}  // namespace emberlore
