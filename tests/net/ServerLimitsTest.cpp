// drelk-server's guards as a client meets them: connection caps, the request deadline and the
// keep-alive idle time, rates answered 429, the client address behind a trusted proxy, where it
// listens, its health and metrics, and the drain on SIGTERM.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DrelkServerProcess.h"
#include "support/RawHttp.h"
#include "support/TestFolder.h"

namespace {

using Json = nlohmann::json;
using namespace TestSupport;
using Clock = std::chrono::steady_clock;

const std::string kGuest = R"({"login_type":"unity","account_token":"x"})";

// True when the server closes `fd` within `ms` (a read sees the end, not a timeout).
bool ClosedWithin(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char c;
    return recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

// The value of one series in a metrics answer; -1 when it is not there.
double MetricIn(const RawAnswer& a, const std::string& series) {
    size_t at = a.body.find("\n" + series + " ");
    return at == std::string::npos ? -1 : std::atof(a.body.c_str() + at + series.size() + 2);
}
double Metric(int port, const std::string& series) {
    return MetricIn(RawOnce(port, RawRequest("GET", "/metrics")), series);
}

class ServerLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = FreshTestFolder("drelk-limits"); }
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }
    void Start(std::vector<std::string> extra) {
        server = std::make_unique<DrelkServerProcess>(folder);
        ASSERT_TRUE(server->Start(std::move(extra))) << server->Log();
    }
    std::filesystem::path folder;
    std::unique_ptr<DrelkServerProcess> server;
};

TEST_F(ServerLimitsTest, ConnectionsPastTheCapsAreClosedAtOnce) {
    // A connection let in stays a minute unless it is closed: a close within seconds is the refusal.
    Start({"--max-per-address", "2", "--max-connections", "4", "--idle-seconds", "60"});
    const int port = server->port;
    std::vector<int> open;
    // The server's loops take waiting connections side by side, so one that arrives beside another
    // may be counted first. Each one let in is answered before the next comes: it is counted by then.
    auto letIn = [&](const char* from) {
        const int fd = RawConnect(port, from);
        open.push_back(fd);
        EXPECT_TRUE(RawSend(fd, RawRequest("GET", "/healthz")));
        EXPECT_EQ(RawRead(fd).status, 200) << "let in from " << from;
    };
    letIn("127.0.0.2");
    letIn("127.0.0.2");
    int third = RawConnect(port, "127.0.0.2");
    EXPECT_TRUE(ClosedWithin(third, 5000)) << "a third from one address";
    close(third);
    letIn("127.0.0.3");
    letIn("127.0.0.4");
    int fifth = RawConnect(port, "127.0.0.5");
    EXPECT_TRUE(ClosedWithin(fifth, 5000)) << "a fifth in all";
    close(fifth);
    // Those let in are still served; a new connection would be a fifth, so the counts come on one.
    ASSERT_TRUE(RawSend(open[0], RawRequest("GET", "/metrics")));
    RawAnswer metrics = RawRead(open[0]);
    EXPECT_EQ(metrics.status, 200);
    EXPECT_EQ(MetricIn(metrics, R"(drelk_connections_refused_total{cap="per_address"})"), 1) << metrics.body;
    EXPECT_EQ(MetricIn(metrics, R"(drelk_connections_refused_total{cap="total"})"), 1) << metrics.body;
    for (int fd : open) close(fd);
}

TEST_F(ServerLimitsTest, ARequestMustBeWholeByItsDeadlineWhileAKeptAliveOneLives) {
    Start({"--request-seconds", "1", "--idle-seconds", "1"});
    const int port = server->port;
    int trickle = RawConnect(port, "127.0.0.2");
    int silent = RawConnect(port, "127.0.0.3");
    int honest = RawConnect(port, "127.0.0.4");
    const auto start = Clock::now();
    ASSERT_TRUE(
        RawSend(trickle, "POST /a/gb/open/user/login HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n"));
    bool trickleCut = false, silentCut = false;
    // A byte every 200 ms keeps the trickle busy, never whole; the honest client asks twice a
    // second on one connection, for longer than the deadline.
    for (int i = 0; i < 15; ++i) {
        if (!trickleCut) trickleCut = !RawSend(trickle, "x") || ClosedWithin(trickle, 0);
        if (!silentCut) silentCut = ClosedWithin(silent, 0);
        if (i % 2 == 0) {
            ASSERT_TRUE(RawSend(honest, RawRequest("POST", "/a/fit/game/system/current_time", "{}")));
            EXPECT_EQ(RawRead(honest).status, 200) << "after " << i * 200 << " ms";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(trickleCut) << "a body a byte at a time outlived the deadline";
    EXPECT_TRUE(silentCut) << "a silent connection outlived the idle time";
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    // Left alone, the honest one goes after the idle time.
    EXPECT_TRUE(ClosedWithin(honest, 3000));
    for (int fd : {trickle, silent, honest}) close(fd);
    EXPECT_GE(Metric(port, "drelk_requests_timed_out_total"), 1);
}

TEST_F(ServerLimitsTest, FloodsAndGuestsAreAnswered429AndATrustedProxyNamesTheClient) {
    Start({"--rate-per-address", "5", "--guests-per-address-minute", "2", "--trusted-proxy", "127.0.0.9"});
    const int port = server->port;
    // A burst of twice the rate passes; the next is refused with the time to wait.
    int fd = RawConnect(port, "127.0.0.2");
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(RawSend(fd, RawRequest("POST", "/a/fit/game/system/current_time", "{}")));
        ASSERT_EQ(RawRead(fd).status, 200) << i;
    }
    ASSERT_TRUE(RawSend(fd, RawRequest("POST", "/a/fit/game/system/current_time", "{}")));
    RawAnswer limited = RawRead(fd);
    close(fd);
    EXPECT_EQ(limited.status, 429);
    EXPECT_TRUE(limited.Has("Retry-After: 1")) << limited.head;
    EXPECT_EQ(RawOnce(port, RawRequest("POST", "/a/fit/game/system/current_time", "{}"), "127.0.0.3").status,
              200)
        << "another address is not slowed";

    struct Case {
        const char* peer;
        const char* forwarded;  // X-Forwarded-For, or null
        int status;
    } cases[] = {
        {"127.0.0.4", nullptr, 200},
        {"127.0.0.4", nullptr, 200},
        {"127.0.0.4", nullptr, 429},        // a third guest in the minute
        {"127.0.0.4", "203.0.113.7", 429},  // an untrusted peer's header is not believed
        {"127.0.0.9", "203.0.113.7", 200},  // the proxy's client is its own address
        {"127.0.0.9", "203.0.113.7", 200},
        {"127.0.0.9", "203.0.113.7", 429},
        {"127.0.0.9", "198.51.100.1, 203.0.113.8", 200},  // the nearest address counts, not a forged one
        {"127.0.0.9", "not-an-address", 200},             // counted to the proxy itself
    };
    for (const Case& c : cases) {
        std::string headers = c.forwarded ? std::string("X-Forwarded-For: ") + c.forwarded + "\r\n" : "";
        RawAnswer a = RawOnce(port, RawRequest("POST", "/a/gb/open/user/login", kGuest, headers), c.peer);
        EXPECT_EQ(a.status, c.status) << c.peer << " " << (c.forwarded ? c.forwarded : "-") << "\n" << a.body;
        if (c.status == 429) {
            EXPECT_TRUE(a.Has("Retry-After: ")) << a.head;
            EXPECT_EQ(Json::parse(a.body, nullptr, false)["error_code"], 1002) << a.body;
        }
    }
    EXPECT_EQ(Metric(port, R"(drelk_requests_limited_total{rate="rate"})"), 1);
    EXPECT_EQ(Metric(port, R"(drelk_requests_limited_total{rate="guest_address"})"), 3);
    EXPECT_EQ(Metric(port, R"(drelk_logins_total{kind="guest"})"), 6);
}

TEST_F(ServerLimitsTest, ItListensWhereAsked) {
    struct Case {
        std::vector<std::string> args;
        const char* env;
        const char* host;
    } cases[] = {
        {{"--listen", "127.0.0.3:0"}, nullptr, "127.0.0.3"},
        {{}, "127.0.0.4:0", "127.0.0.4"},
        {{"--listen", "[::1]:0"}, nullptr, "[::1]"},
    };
    for (const Case& c : cases) {
        if (c.env) setenv("DRELK_LISTEN", c.env, 1);
        DrelkServerProcess s(folder / c.host);
        const bool started = s.Start(c.args);
        unsetenv("DRELK_LISTEN");
        if (!started && std::string(c.host) == "[::1]" && s.Log().find("cannot listen") != std::string::npos)
            continue;  // no IPv6 loopback here
        ASSERT_TRUE(started) << s.Log();
        EXPECT_EQ(s.listening, std::string(c.host) + ":" + std::to_string(s.port));
    }
    // What it names is where it answers.
    DrelkServerProcess s(folder / "answer");
    ASSERT_TRUE(s.Start({"--listen", "127.0.0.6:0"}));
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.6", &to.sin_addr);
    to.sin_port = htons(static_cast<uint16_t>(s.port));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    ASSERT_TRUE(RawSend(fd, RawRequest("GET", "/healthz")));
    RawAnswer health = RawRead(fd);
    close(fd);
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "ok");
    EXPECT_EQ(RawOnce(s.port, RawRequest("GET", "/healthz")).status, 0) << "nor on 127.0.0.1";
}

TEST_F(ServerLimitsTest, SigtermFinishesWhatIsInFlightRefusesTheRestAndExitsZero) {
    Start({});
    const int port = server->port;
    // A login half sent: in flight when the signal comes.
    int slow = RawConnect(port, "127.0.0.2");
    std::string request = RawRequest("POST", "/a/gb/open/user/login", kGuest);
    ASSERT_TRUE(RawSend(slow, request.substr(0, request.size() - 5)));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(server->Pid(), SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawAnswer health = RawOnce(port, RawRequest("GET", "/healthz"));
    EXPECT_EQ(health.status, 503);
    EXPECT_TRUE(health.Has("Connection: close")) << health.head;
    EXPECT_EQ(RawOnce(port, RawRequest("POST", "/a/gb/open/user/login", kGuest)).status, 503);
    ASSERT_TRUE(RawSend(slow, request.substr(request.size() - 5)));
    RawAnswer finished = RawRead(slow);
    close(slow);
    EXPECT_EQ(finished.status, 200) << finished.body;
    EXPECT_EQ(Json::parse(finished.body, nullptr, false)["error_code"], 0);
    server->Stop();
    EXPECT_TRUE(WIFEXITED(server->lastStatus) && WEXITSTATUS(server->lastStatus) == 0) << server->lastStatus;
}

TEST_F(ServerLimitsTest, MetricsCountRequestsLoginsAndStaleUploads) {
    Start({});
    const int port = server->port;
    RawAnswer login = RawOnce(port, RawRequest("POST", "/a/gb/open/user/login", kGuest));
    const std::string cookie =
        "Cookie: auth_token=" + Json::parse(login.body)["data"]["auth_token"].get<std::string>() + "\r\n";
    const std::string upload = R"({"user_info":{"coin":1},"revision":0,"device":"a"})";
    const std::string stale = R"({"user_info":{"coin":2},"revision":0,"device":"b"})";
    EXPECT_EQ(RawOnce(port, RawRequest("POST", "/a/gb/open/user/info-update", upload, cookie)).status, 200);
    RawAnswer refused = RawOnce(port, RawRequest("POST", "/a/gb/open/user/info-update", stale, cookie));
    EXPECT_EQ(Json::parse(refused.body)["error_code"], 1301);
    EXPECT_EQ(RawOnce(port, RawRequest("POST", "/a/gb/open/user/login", std::string(1100000, 'x'))).status,
              413);
    RawOnce(port, RawRequest("GET", "/no/such/path"));
    RawAnswer text = RawOnce(port, RawRequest("GET", "/metrics"));
    EXPECT_TRUE(text.Has("Content-Type: text/plain; version=0.0.4")) << text.head;
    for (const char* series : {
             R"(drelk_http_requests_total{route="/a/gb/open/user/login",status="200"} 1)",
             R"(drelk_http_requests_total{route="/a/gb/open/user/info-update",status="200"} 2)",
             R"(drelk_http_requests_total{route="/a/gb/open/user/login",status="413"} 1)",
             R"(drelk_http_requests_total{route="other",status="404"} 1)",
             R"(drelk_http_request_seconds_count{route="/a/gb/open/user/info-update"} 2)",
             R"(drelk_logins_total{kind="guest"} 1)",
             "drelk_uploads_stale_total 1",
             "drelk_bodies_refused_total 1",
             "drelk_store_pool_waiting 0",
         })
        EXPECT_NE(text.body.find(std::string("\n") + series + "\n"), std::string::npos) << series << "\n"
                                                                                        << text.body;
}

}  // namespace
