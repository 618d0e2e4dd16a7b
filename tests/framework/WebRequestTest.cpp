/*
 * Sends real HTTP requests from the web request component to a server in the same process and
 * checks both ways a result comes back: the callback given with the request and the events on the
 * event component. The fixture writes each event to a text log and sets up the server's routes.
 * Transfers run in real time, so tests queue requests and pump frames until the callbacks have run
 * or a time limit passes. The callbacks write to a test's locals by reference, so the test has to
 * wait for them before it ends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/event/EventComponent.h"
#include "framework/event/WebRequestEventArgs.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

using namespace Framework;

namespace {

using TestServer = TestSupport::LocalHttpServer;

class WebRequestTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = Engine::GameObject::Create("Framework");
        events = go->AddComponent<EventComponent>();
        web = go->AddComponent<WebRequestComponent>();
        events->Subscribe<WebRequestStartEventArgs>([this](const void*, const WebRequestStartEventArgs& e) {
            log.push_back("start " + std::to_string(e.SerialId));
        });
        events->Subscribe<WebRequestSuccessEventArgs>(
            [this](const void*, const WebRequestSuccessEventArgs& e) {
                log.push_back("success " + std::to_string(e.SerialId) + " " + std::to_string(e.StatusCode) +
                              " " + e.Body);
                // The pointer form of any_cast gives null for an empty or differently typed value
                // instead of throwing, so requests sent with {} as user data are recorded as -1.
                auto* d = std::any_cast<int>(&e.UserData);
                lastUserData = d ? *d : -1;
            });
        events->Subscribe<WebRequestFailureEventArgs>(
            [this](const void*, const WebRequestFailureEventArgs& e) {
                log.push_back("failure " + std::to_string(e.SerialId) + " " + e.ErrorMessage);
                auto* d = std::any_cast<int>(&e.UserData);
                lastUserData = d ? *d : -1;
            });

        // The body mixes a header and a query value, so one string proves that both arrived: token
        // abc and q=42 give "hi abc 42".
        server.http.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hi " + req.get_header_value("X-Token") + " " + req.get_param_value("q"),
                            "text/plain");
        });
        server.http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.body,
                            "text/plain");
        });
        server.http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Holds the answer back until release is set or 3 s have passed. The cap bounds how long a
        // handler stays in the loop once the client has gone.
        server.http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!server.release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Frames until `done`, for at most a few seconds of wall time (curl runs on real time).
    bool Pump(const std::function<bool()>& done, double seconds = 5.0) {
        // Callers wrap this in ASSERT_TRUE, because going on after the limit would read results
        // that never came.
        return TestSupport::PumpUntil(done, seconds);
    }

    TestServer server;
    EventComponent* events = nullptr;
    WebRequestComponent* web = nullptr;
    std::vector<std::string> log;
    int lastUserData = 0;
};

TEST_F(WebRequestTest, GetSendsHeadersAndAnswersOnTheMainThreadLater) {
    WebRequestInfo info;
    info.uri = server.Url("/hello?q=42");
    info.headers = {{"X-Token", "abc"}};
    WebRequestResult result;
    bool called = false;
    int serial = web->AddWebRequest(info, 7, [&](const WebRequestResult& r) {
        called = true;
        result = r;
    });
    EXPECT_TRUE(log.empty()) << "nothing happens inside the call";
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_EQ(log, (std::vector<std::string>{"start " + std::to_string(serial),
                                             "success " + std::to_string(serial) + " 200 hi abc 42"}));
    EXPECT_EQ(lastUserData, 7);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.body, "hi abc 42");
    bool replied = false;
    // The whole list is searched, as the server may send other headers too.
    for (auto& [name, value] : result.headers) replied = replied || (name == "X-Reply" && value == "yes");
    EXPECT_TRUE(replied);
}

TEST_F(WebRequestTest, PostCarriesBodyAndContentType) {
    bool called = false;
    WebRequestResult result;
    web->Post(server.Url("/echo"), "{\"a\":1}", {{"Content-Type", "application/json"}}, 3,
              [&](const WebRequestResult& r) {
                  called = true;
                  result = r;
              });
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_TRUE(result.success);
    // Method, content type and body come back in one line, so a lost header or a wrong verb shows
    // in the same comparison.
    EXPECT_EQ(result.body, "POST application/json {\"a\":1}");
    EXPECT_EQ(lastUserData, 3);
}

TEST_F(WebRequestTest, ErrorStatusTimeOutAndRefusedConnectionFail) {
    std::vector<WebRequestResult> results;
    auto keep = [&](const WebRequestResult& r) { results.push_back(r); };
    WebRequestInfo missing;
    missing.uri = server.Url("/missing");
    WebRequestInfo slow;
    slow.uri = server.Url("/slow");
    // Far below the 3 s the route holds back, so this request can only end by its own time-out.
    slow.timeoutSeconds = 0.2f;
    // A port nobody listens on: bind one, then close it.
    int closedPort = 0;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which asks the system for a free one; getsockname then reads back
        // which it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        closedPort = ntohs(addr.sin_port);
        ::close(fd);
    }
    WebRequestInfo refused;
    refused.uri = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    web->AddWebRequest(missing, 1, keep);
    web->AddWebRequest(slow, 2, keep);
    web->AddWebRequest(refused, 3, keep);
    auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(Pump([&] { return results.size() == 3; }));
    // The bound lies between the 0.2 s time-out and the 3 s hold, so it fails if the client waits
    // for the server.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2))
        << "the time-out cut the wait";
    // Results may come in any order, so each is matched by its address. A 404 is a failure that
    // keeps its status and body, while a refused connection has no status and must not count as a
    // time-out.
    for (auto& r : results) {
        SCOPED_TRACE(r.uri);
        EXPECT_FALSE(r.success);
        EXPECT_FALSE(r.error.empty());
        if (r.uri == missing.uri) {
            EXPECT_EQ(r.statusCode, 404);
            EXPECT_EQ(r.error, "HTTP 404");
            EXPECT_EQ(r.body, "no such page");
        } else if (r.uri == slow.uri) {
            EXPECT_TRUE(r.timedOut);
        } else {
            EXPECT_EQ(r.statusCode, 0);
            EXPECT_FALSE(r.timedOut);
        }
    }
    int failures = 0;
    // rfind at position 0 tests for a prefix, and the bool adds 0 or 1.
    for (auto& l : log) failures += l.rfind("failure", 0) == 0;
    EXPECT_EQ(failures, 3);
}

TEST_F(WebRequestTest, WaitingRequestsStartByPriorityAndRemovedOnesStaySilent) {
    // With a single agent the requests run one after another, so the order of starts shows the
    // order of the queue.
    web->SetAgentCount(1);
    int done = 0;
    auto count = [&](const WebRequestResult&) { ++done; };
    WebRequestInfo low;
    low.uri = server.Url("/hello?q=low");
    WebRequestInfo high = low;
    high.uri = server.Url("/hello?q=high");
    high.priority = 10;
    int lowId = web->AddWebRequest(low, {}, count);
    int highId = web->AddWebRequest(high, {}, count);
    int removed = web->AddWebRequest(low, {}, count);
    EXPECT_TRUE(web->RemoveWebRequest(removed));
    EXPECT_FALSE(web->RemoveWebRequest(removed));
    // Three were added and one removed, and none starts before a frame runs.
    EXPECT_EQ(web->WaitingTaskCount(), 2);
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    ASSERT_GE(log.size(), 4u);
    // The log reads start high, success high, start low, success low, so the starts are entries 0
    // and 2 although low was queued first.
    EXPECT_EQ(log[0], "start " + std::to_string(highId));
    EXPECT_EQ(log[2], "start " + std::to_string(lowId));
    for (auto& l : log) EXPECT_EQ(l.find(" " + std::to_string(removed) + " "), std::string::npos) << l;

    // A running request removed mid-way reports nothing either.
    WebRequestInfo slow;
    slow.uri = server.Url("/slow");
    int running = web->AddWebRequest(slow, {}, count);
    // A few frames let the request leave the queue and take the agent, where the slow route keeps
    // it.
    Frames(3);
    EXPECT_EQ(web->WorkingAgentCount(), 1);
    EXPECT_TRUE(web->RemoveWebRequest(running));
    EXPECT_EQ(web->WorkingAgentCount(), 0);
    Frames(3);
    EXPECT_EQ(done, 2);
}

TEST_F(WebRequestTest, AnAnswerLongerThanTheLimitIsCutOffAsAFailure) {
    server.http.Get("/long", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(200000, 'x'), "text/plain");
    });
    std::vector<WebRequestResult> results;
    // The answer is 200000 bytes, once far over the limit and once equal to it. Each round waits
    // for its own result, so results[0] belongs to 1000 and results[1] to 200000.
    for (size_t limit : {size_t(1000), size_t(200000)}) {
        WebRequestInfo info;
        info.uri = server.Url("/long");
        info.maxBodyBytes = limit;
        web->AddWebRequest(info, {}, [&](const WebRequestResult& r) { results.push_back(r); });
        ASSERT_TRUE(Pump([&] { return results.size() == (limit == 1000 ? 1u : 2u); }));
    }
    EXPECT_FALSE(results[0].success);
    EXPECT_TRUE(results[0].tooLarge);
    EXPECT_LE(results[0].body.size(), 1000u);
    EXPECT_TRUE(results[1].success) << "an answer of exactly the limit is whole";
    EXPECT_EQ(results[1].body.size(), 200000u);
}

}  // namespace
