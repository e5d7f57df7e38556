/*
 * Answers HTTP requests from one worker thread, so that a test can script replies and then read
 * what was asked. Serve takes one connection at a time; Handle reads a single request from it,
 * records it, takes the front scripted answer and replies, and the connection is closed after
 * that. The test's thread and the worker share the answers and the requests under the mutex. The
 * polling loops check stopping_ between short waits, which lets the destructor join the worker.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

// Gives the first matching header, or an empty string without one. Pass the name in lower case,
// since only the keys of the head are folded. The search starts behind the first line end, so the
// request line is never taken for a header.
std::string HeaderValue(const std::string& head, const std::string& name) {
    size_t position = 0;
    while ((position = head.find("\r\n", position)) != std::string::npos) {
        position += 2;
        const size_t colon = head.find(':', position);
        const size_t end = head.find("\r\n", position);
        // The colon search can run into a later line; a colon beyond this line's end means the
        // line has none of its own.
        if (colon == std::string::npos || colon > end) continue;
        std::string key = head.substr(position, colon - position);
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key == name) {
            size_t start = colon + 1;
            while (start < end && head[start] == ' ') ++start;
            return head.substr(start, end - start);
        }
    }
    return {};
}

void SendAll(int client, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return; a SIGPIPE would by default end the whole test process.
        const ssize_t n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

HttpServer::HttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket for the test server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listener_);
        throw std::runtime_error("the test server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the worker uses the listening socket at once.
    thread_ = std::thread([this] { Serve(); });
}

HttpServer::~HttpServer() {
    stopping_ = true;
    // Joined before the close, as the worker polls listener_ until it ends.
    thread_.join();
    close(listener_);
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::Script(ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
}

std::vector<ReceivedRequest> HttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HttpServer::Wait(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stopping_;
}

void HttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit bounds how long a stop goes unnoticed while no client connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        close(client);
    }
}

void HttpServer::Handle(int client) {
    std::string text;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    size_t expected = 0;
    while (true) {
        pollfd readable{client, POLLIN, 0};
        if (stopping_) return;
        if (poll(&readable, 1, 20) <= 0) continue;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        text.append(buffer, static_cast<size_t>(n));
        if (headEnd == std::string::npos) {
            headEnd = text.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            // The two extra characters keep the last header's line end, without which HeaderValue
            // would not find where its value stops.
            const std::string length = HeaderValue(text.substr(0, headEnd + 2), "content-length");
            expected = length.empty() ? 0 : std::stoul(length);
        }
        // The 4 is the blank line's "\r\n\r\n": with headEnd at 50 and a content length of 5, the
        // request is complete at 59 bytes.
        if (text.size() >= headEnd + 4 + expected) break;
    }
    const std::string head = text.substr(0, headEnd + 2);
    ReceivedRequest request;
    const size_t space = head.find(' ');
    request.method = head.substr(0, space);
    request.path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    request.contentType = HeaderValue(head, "content-type");
    request.body = text.substr(headEnd + 4, expected);

    ScriptedAnswer answer{.status = 404, .body = "nothing scripted"};
    {
        // Recorded before the answer is acted on, so dropped and silent requests are listed too.
        // The lock ends with this block, leaving Script and Requests free during a delay.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
    }
    if (answer.kind == ScriptedAnswer::Kind::drop) return;
    if (answer.kind == ScriptedAnswer::Kind::silent) {
        // Holds the line until the client gives up or the server stops.
        while (!stopping_) {
            pollfd closed{client, POLLIN, 0};
            // Further bytes from the client are read and thrown away; only a closed or failed
            // connection ends the wait.
            if (poll(&closed, 1, 20) > 0 && recv(client, buffer, sizeof buffer, 0) <= 0) return;
        }
        return;
    }
    if (!Wait(answer.delaySeconds)) return;
    std::string reply =
        "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\nContent-Type: " + answer.contentType +
        "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n";
    for (const std::string& header : answer.headers) reply += header + "\r\n";
    SendAll(client, reply + "\r\n" + answer.body);
}

}  // namespace testing_support
