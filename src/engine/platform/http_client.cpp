/*
 * Performs one HTTP exchange through libcurl and turns every end of it into an HttpResponse.
 * Refusal judges the address first, then Perform sets up a handle, runs it on the calling thread
 * and sorts the result into cancelled, failed or completed. The Receive and Progress callbacks
 * talk to Perform through an Exchange on its stack. The Send overloads move Perform to a worker
 * and differ in how the response comes back: through a future or through the main-thread queue.
 */
#include "engine/platform/http_client.h"

#include <charconv>
#include <exception>
#include <memory>
#include <utility>

#include "engine/platform/curl_calls.h"

namespace engine {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

// The host of an address with a known scheme, without user, port or brackets.
std::string_view HostOf(std::string_view url) {
    // The address must contain "://", which Refusal makes sure of by checking the scheme first.
    url.remove_prefix(url.find("://") + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    // The path is already cut off, so an @ in it does not count. Taking the last @ matters for the
    // loopback check: "localhost@other:80" has the host "other", not "localhost".
    if (const size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    if (url.starts_with('[')) return url.substr(1, url.find(']') - 1);
    return url.substr(0, url.find(':'));
}

bool IsLoopbackAddress(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    const char* position = host.data();
    const char* end = host.data() + host.size();
    while (position < end) {
        int number = -1;
        const auto [next, error] = std::from_chars(position, end, number);
        if (error != std::errc() || number < 0 || number > 255) return false;
        ++parts;
        if (next == end) break;
        if (*next != '.') return false;
        position = next + 1;
        if (position == end) return false;
    }
    return parts == 4;
}

// What libcurl's callbacks share with Perform. It borrows the limits, so both it and they must
// stay alive until easy_perform returns.
struct Exchange {
    const HttpClient::Limits* limits;
    std::stop_token stop;
    std::string body;
    bool tooLarge = false;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    // A body of exactly the cap is accepted. Returning less than was handed over makes libcurl
    // abort with a write error, and tooLarge lets Perform tell that apart from other failures.
    if (exchange->body.size() + bytes > exchange->limits->maxBodyBytes) {
        exchange->tooLarge = true;
        return 0;
    }
    exchange->body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero value makes libcurl abort the transfer, which is how a stop request ends an
    // exchange already under way.
    return static_cast<Exchange*>(user)->stop.stop_requested() ? 1 : 0;
}

HttpResponse Failure(HttpResponse::Outcome outcome, std::string error) {
    HttpResponse response;
    response.outcome = outcome;
    response.error = std::move(error);
    return response;
}

}  // namespace

std::optional<std::string> HttpClient::Refusal(std::string_view url) {
    if (url.starts_with(kHttps)) {
        if (HostOf(url).empty()) return "no host in " + std::string(url);
        return std::nullopt;
    }
    if (url.starts_with(kHttp)) {
        if (IsLoopbackAddress(HostOf(url))) return std::nullopt;
        return "plain http goes only to this machine: " + std::string(url);
    }
    return "only https addresses are asked: " + std::string(url);
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const Limits& limits, std::stop_token stop) {
    if (auto refusal = Refusal(request.url))
        return Failure(HttpResponse::Outcome::Failed, std::move(*refusal));
    if (stop.stop_requested()) return Failure(HttpResponse::Outcome::Cancelled, "cancelled");
    const CurlCalls* curl = nullptr;
    try {
        curl = &Curl();
    } catch (const std::exception& error) {
        return Failure(HttpResponse::Outcome::Failed, error.what());
    }
    // The two unique_ptrs free the handle and the header list on every return path; a null list is
    // simply not freed. The list must live until the transfer ends, because libcurl does not copy
    // it.
    const std::unique_ptr<CURL, decltype(curl->easy_cleanup)> handle(curl->easy_init(), curl->easy_cleanup);
    if (!handle) return Failure(HttpResponse::Outcome::Failed, "libcurl could not make a request");
    curl_slist* headers = nullptr;
    if (!request.contentType.empty())
        headers = curl->slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    const std::unique_ptr<curl_slist, decltype(curl->slist_free_all)> headerList(headers,
                                                                                 curl->slist_free_all);

    Exchange exchange{.limits = &limits, .stop = stop};
    CURL* h = handle.get();
    curl->easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect could lead to an address that Refusal never saw. A 3xx answer therefore comes
    // back as Completed, with Succeeded false.
    curl->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy of the environment must not see what is meant for this machine.
    curl->easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for its timeouts, which does not suit requests running on
    // several threads.
    curl->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The option is variadic and reads a long, hence the cast: 10.0 seconds become 10000L.
    curl->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectSeconds * 1000.0));
    curl->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalSeconds * 1000.0));
    curl->easy_setopt(h, CURLOPT_WRITEFUNCTION, &Receive);
    curl->easy_setopt(h, CURLOPT_WRITEDATA, &exchange);
    // libcurl calls the progress function only when this is off.
    curl->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl->easy_setopt(h, CURLOPT_XFERINFODATA, &exchange);
    if (headers) curl->easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpRequest::Method::Post) {
        curl->easy_setopt(h, CURLOPT_POST, 1L);
        // POSTFIELDS keeps the pointer without copying, so the request must outlive the transfer.
        // The explicit size lets the body hold zero bytes.
        curl->easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode result = curl->easy_perform(h);
    // Checked first, so a stop requested during the transfer wins even over an answer that arrived
    // in full.
    if (result == CURLE_ABORTED_BY_CALLBACK || stop.stop_requested())
        return Failure(HttpResponse::Outcome::Cancelled, "cancelled");
    // Must come before the general check, which would report only libcurl's write error.
    if (exchange.tooLarge)
        return Failure(HttpResponse::Outcome::Failed, "the answer of " + request.url + " is longer than " +
                                                          std::to_string(limits.maxBodyBytes) + " bytes");
    if (result != CURLE_OK)
        return Failure(HttpResponse::Outcome::Failed, request.url + ": " + curl->easy_strerror(result));

    HttpResponse response;
    response.outcome = HttpResponse::Outcome::Completed;
    curl->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    char* contentType = nullptr;
    curl->easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType);
    // The string belongs to the handle, so it is copied before the handle is freed.
    if (contentType) response.contentType = contentType;
    response.body = std::move(exchange.body);
    return response;
}

Future<HttpResponse> HttpClient::Send(HttpRequest request, std::stop_token stop) const {
    // Refused at once, without a worker, so that nothing of it ever reaches the network.
    if (auto refusal = Refusal(request.url))
        return MakeReadyFuture(Failure(HttpResponse::Outcome::Failed, std::move(*refusal)));
    // The task owns copies of the request and limits and does not refer to this client.
    return workers_->Run([request = std::move(request), limits = limits_, stop = std::move(stop)] {
        return Perform(request, limits, stop);
    });
}

void HttpClient::Send(HttpRequest request, std::stop_token stop, MainThreadQueue& queue,
                      const std::shared_ptr<LifeToken>& owner, std::function<void(HttpResponse)> done) const {
    // There is no early refusal here: Perform makes that check on the worker, so a refusal also
    // reaches done through the queue. The owner is held weakly during the exchange, so a slow
    // request does not keep it alive. The queue is captured by reference and must outlast the
    // task.
    workers_->Post([request = std::move(request), limits = limits_, stop = std::move(stop), &queue,
                    owner = std::weak_ptr<LifeToken>(owner), done = std::move(done)]() mutable {
        HttpResponse response = Perform(request, limits, stop);
        const auto alive = owner.lock();
        if (!alive) return;
        queue.Post(alive, [done = std::move(done), response = std::move(response)]() mutable {
            done(std::move(response));
        });
    });
}

Future<HttpResponse> HttpClient::Get(std::string url, std::stop_token stop) const {
    return Send({.method = HttpRequest::Method::Get, .url = std::move(url)}, std::move(stop));
}

Future<HttpResponse> HttpClient::Post(std::string url, std::string body, std::string contentType,
                                      std::stop_token stop) const {
    return Send({.method = HttpRequest::Method::Post,
                 .url = std::move(url),
                 .body = std::move(body),
                 .contentType = std::move(contentType)},
                std::move(stop));
}

}  // namespace engine
