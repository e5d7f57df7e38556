#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// What the server does with the next request.
struct ScriptedAnswer {
    enum class Kind { answer, drop, silent };
    Kind kind = Kind::answer;
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::string> headers;  // extra lines such as "Location: ..."
    double delaySeconds = 0.0;         // before the answer
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

// An HTTP server on a free port of 127.0.0.1, one connection at a time, answering as scripted: a request
// without a scripted answer gets 404. Stops when it goes.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    void Script(ScriptedAnswer answer);
    std::vector<ReceivedRequest> Requests() const;

private:
    void Serve();
    void Handle(int client);
    bool Wait(double seconds) const;  // false when stopping

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::deque<ScriptedAnswer> answers_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

}  // namespace testing_support
