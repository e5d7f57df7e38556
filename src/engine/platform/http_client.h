#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/main_thread_queue.h"
#include "engine/core/task.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;         // POST only
    std::string contentType;  // of the body; empty sends none
};

struct HttpResponse {
    // Completed: the server answered, whatever its status. Cancelled: stopped by the caller; never a success.
    enum class Outcome { Completed, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    long status = 0;
    std::string body;
    std::string contentType;
    std::string error;  // why it failed or was refused

    // A completed exchange with a 2xx status.
    bool Succeeded() const { return outcome == Outcome::Completed && status >= 200 && status < 300; }
};

// Requests over HTTPS, sent on a worker pool; the future is read on the main thread, in a routine by
// co_await. Plain http is refused unless the host is this machine, redirects are not followed, certificates
// are checked and an answer longer than the cap fails rather than filling memory.
class HttpClient {
public:
    struct Limits {
        double connectSeconds = 10.0;
        double totalSeconds = 100.0;
        size_t maxBodyBytes = 1024 * 1024;
    };

    explicit HttpClient(WorkerPool& workers) : HttpClient(workers, Limits()) {}
    HttpClient(WorkerPool& workers, Limits limits) : workers_(&workers), limits_(limits) {}

    // Never throws: a refused address, a missing library and a network failure all end as Failed. A stop
    // requested through the token ends the exchange as Cancelled.
    Future<HttpResponse> Send(HttpRequest request, std::stop_token stop = {}) const;
    Future<HttpResponse> Get(std::string url, std::stop_token stop = {}) const;
    Future<HttpResponse> Post(std::string url, std::string body, std::string contentType,
                              std::stop_token stop = {}) const;

    // Why the address may not be asked; none when it may.
    static std::optional<std::string> Refusal(std::string_view url);

    // As Send, and hands the response to done through the queue, so on the main thread; done is dropped when
    // the owner is gone by then.
    void Send(HttpRequest request, std::stop_token stop, MainThreadQueue& queue,
              const std::shared_ptr<LifeToken>& owner, std::function<void(HttpResponse)> done) const;

    // The exchange itself, on the calling thread.
    static HttpResponse Perform(const HttpRequest& request, const Limits& limits, std::stop_token stop);

private:
    WorkerPool* workers_;
    Limits limits_;
};

}  // namespace engine
