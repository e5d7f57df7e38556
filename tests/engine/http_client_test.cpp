/*
 * Sends requests through HttpClient to a small server on this machine and checks how each kind of
 * answer, failure or refusal is reported. A test first queues the server's answers with Script,
 * then starts a request on the worker pool and polls its future with Await. Afterwards it can ask
 * the server which requests arrived, which shows what the client did not send as well.
 */
#include "engine/platform/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/http_server.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using testing::HasSubstr;
using testing_support::HttpServer;
using testing_support::ScriptedAnswer;

HttpResponse Await(const engine::Future<HttpResponse>& future) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!future.IsReady()) {
        // Throwing makes a request that never ends fail its own test instead of hanging the whole
        // run.
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error("no answer in 20 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return future.Get();
}

class HttpClientTest : public testing::Test {
protected:
    engine::WorkerPool workers_{1};
    HttpServer server_;
};

TEST_F(HttpClientTest, PassesOnTheBodyTheContentTypeAndTheStatus) {
    // An error status still counts as a completed exchange with its body intact; of these three,
    // Succeeded holds for 200 alone.
    for (const int status : {200, 404, 503}) {
        SCOPED_TRACE(status);
        server_.Script({.status = status, .body = "{\"a\":1}", .contentType = "application/json"});
        const HttpResponse response = Await(HttpClient(workers_).Get(server_.Url("/settings")));
        EXPECT_EQ(response.outcome, HttpResponse::Outcome::Completed);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "{\"a\":1}");
        EXPECT_EQ(response.contentType, "application/json");
        EXPECT_EQ(response.Succeeded(), status == 200);
    }
}

TEST_F(HttpClientTest, PostsItsBodyWithItsContentType) {
    server_.Script({.status = 201});
    const HttpResponse response = Await(
        HttpClient(workers_).Post(server_.Url("/report"), "line one\nline two", "text/plain; charset=utf-8"));
    EXPECT_EQ(response.status, 201);
    ASSERT_EQ(server_.Requests().size(), 1u);
    const auto request = server_.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/report");
    EXPECT_EQ(request.contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(request.body, "line one\nline two");
}

TEST_F(HttpClientTest, AStoppedRequestEndsCancelledNeverAsASuccess) {
    server_.Script({.body = "late", .delaySeconds = 5.0});
    std::stop_source stop;
    // The client is a temporary that is gone after this statement, so the running request must not
    // depend on it, only on the workers and the token.
    const auto future = HttpClient(workers_).Get(server_.Url("/slow"), stop.get_token());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.request_stop();
    const HttpResponse response = Await(future);
    EXPECT_EQ(response.outcome, HttpResponse::Outcome::Cancelled);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, ASilentOrDroppingServerFails) {
    // The silent server is given up after 0.3 seconds in total, well inside the 20 seconds of
    // Await. A dropped connection must end in the same outcome.
    const HttpClient quick(workers_, {.connectSeconds = 1.0, .totalSeconds = 0.3});
    for (const auto kind : {ScriptedAnswer::Kind::silent, ScriptedAnswer::Kind::drop}) {
        server_.Script({.kind = kind});
        const HttpResponse response = Await(quick.Get(server_.Url("/quiet")));
        EXPECT_EQ(response.outcome, HttpResponse::Outcome::Failed);
        EXPECT_FALSE(response.error.empty());
    }
}

TEST_F(HttpClientTest, ARedirectIsPassedOnNotFollowed) {
    server_.Script({.status = 302, .headers = {"Location: " + server_.Url("/elsewhere")}});
    // Stays unused when the client behaves: the count of one request below shows that the address
    // in Location was not asked.
    server_.Script({.body = "should not be asked"});
    const HttpResponse response = Await(HttpClient(workers_).Get(server_.Url("/moved")));
    EXPECT_EQ(response.status, 302);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(HttpClientTest, AnAnswerLongerThanTheCapFails) {
    // One byte over the cap is enough, and the answer fails rather than being cut short.
    server_.Script({.body = std::string(11, 'x')});
    const HttpClient small(workers_, {.maxBodyBytes = 10});
    const HttpResponse response = Await(small.Get(server_.Url("/long")));
    EXPECT_EQ(response.outcome, HttpResponse::Outcome::Failed);
    EXPECT_THAT(response.error, HasSubstr("longer than 10 bytes"));
}

TEST(HttpClientAddresses, PlainHttpGoesOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://settings.emberlore.example/remote.json", true}, Case{"http://127.0.0.1:8080/x", true},
          Case{"http://localhost/x", true}, Case{"http://[::1]:99/x", true}, Case{"http://127.1.2.3/", true},
          Case{"http://emberlore.example/x", false}, Case{"http://127.0.0.1.evil.example/", false},
          Case{"http://evil.example@127.0.0.1/", true}, Case{"http://127.0.0.1@evil.example/", false},
          Case{"ftp://127.0.0.1/x", false}, Case{"file:///etc/passwd", false}, Case{"https://", false}}) {
        EXPECT_EQ(!HttpClient::Refusal(c.url), c.allowed) << c.url;
    }
}

TEST(HttpClientAddresses, ARefusedAddressFailsAtOnceWithoutConnecting) {
    HttpServer server;
    engine::WorkerPool workers(1);
    // The server listens on 127.0.0.1 only; the same port under another host name must not be tried.
    const auto future =
        HttpClient(workers).Get("http://emberlore.example:" + std::to_string(server.port()) + "/");
    // Checked without Await: the future must be ready as soon as Get returns, which leaves no time
    // for a connection attempt.
    ASSERT_TRUE(future.IsReady());
    EXPECT_EQ(future.Get().outcome, HttpResponse::Outcome::Failed);
    EXPECT_THAT(future.Get().error, HasSubstr("only to this machine"));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
