/*
 * Checks what NetManager::Post sends and how it reports the result, against a stub that records
 * cookies, time stamps and bodies and answers with a text the test chooses. The fixture's own Post
 * turns the two callbacks into one Outcome by pumping frames until either has run, so a test reads
 * as a plain call and its result. Recording happens on the server's side under a mutex, and the
 * tests look at the records after their posts have finished. Two tests need no request: one covers
 * the time zone text, the other the choice between the online and the test address.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/WallClock.h"
#include "net/NetFixture.h"
#include "net/NetManager.h"
#include "net/NetRequest.h"
#include "net/ResBundleListData.h"

using namespace DrelkGame;

namespace {

// Holds what the callbacks delivered: a response or an error text. Both empty means that neither
// has run yet.
struct Outcome {
    std::optional<NetResponse<ResBundleListData>> response;
    std::optional<std::string> error;
    bool done() const { return response || error; }
};

class NetManagerTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        // Each path answers with what `replies` holds for it; requests are recorded.
        stub.http.Post("/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(m);
                cookies.push_back(req.get_header_value("cookie"));
                // "-" marks a request without the header, which an empty string could not tell
                // apart from an empty header.
                stamps.push_back(req.has_header("X-TS-Sec") ? req.get_header_value("X-TS-Sec") : "-");
                bodies.push_back(req.body);
            }
            std::string path = req.matches[1];
            // The request is already recorded here. The handler then holds the connection without
            // answering until the stub is released, which the client sees as a silent server.
            if (path == "slow") {
                while (!stub.release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return;
            }
            // Only the content type differs for "html"; the body is still `reply`, so a valid JSON
            // body can be refused for its type alone.
            std::string type = path == "html" ? "text/html" : "application/json";
            res.set_content(reply, type);
        });
        stub.http.set_keep_alive_timeout(0);
        stub.http.set_keep_alive_timeout(0);
        stub.Start();
        NetConstant::ONLINE_URL = stub.Url("");
    }

    // Sends one request and pumps frames until a callback runs. The wait is 9 s longer than the
    // time-out, so 11 s by default and 29 s for a time-out of 20, to let NetManager report its own
    // failure first.
    Outcome Post(const std::string& path, int retries = 0,
                 NetManager::ResponseCheckAction<ResBundleListData> check = {},
                 const NetManager::CookieDic* pairs = nullptr, float timeout = 2.0f) {
        Outcome out;
        NetRequest body;
        NetManager::Post<ResBundleListData>(
            "/" + path, body.ToJson(), retries, timeout, check, pairs,
            [&](const NetResponse<ResBundleListData>& r) { out.response = r; },
            [&](const std::string& e) { out.error = e; });
        EXPECT_TRUE(Until([&] { return out.done(); }, 9.0 + timeout)) << path;
        return out;
    }

    TestSupport::LocalHttpServer stub;
    std::mutex m;
    std::vector<std::string> cookies, stamps, bodies;
    std::string reply = R"({"data":{"data":[],"recommended_app_version":3},"error_code":0,"msg":"ok"})";
};

TEST_F(NetManagerTest, CookiePairsGoOnTheFirstPostOnlyAndARejectingCheckPostsRetriesPlusOneTimes) {
    int checks = 0;
    auto reject = [&](const NetResponse<ResBundleListData>* r) {
        ++checks;
        // False for every response that arrives, so each check asks for another post. With 2
        // retries that makes 3 posts and 2 checks.
        return r == nullptr;
    };
    NetManager::CookieDic pairs = {{"a", "1"}, {"b", "2"}};
    Outcome none = Post("x", 0, reject, &pairs);
    EXPECT_EQ(checks, 0) << "with no retries the check is never asked";
    ASSERT_TRUE(none.response);
    EXPECT_EQ(none.response->data->recommended_app_version, 3);

    Outcome two = Post("x", 2, reject, &pairs);
    ASSERT_TRUE(two.response) << "the last envelope arrives whatever the check says";
    EXPECT_EQ(checks, 2) << "the last post is not checked";
    // Locked only after the last Post. The handler needs the same mutex, so holding it during a
    // post would keep the stub from answering.
    std::lock_guard<std::mutex> lock(m);
    // One post from the first call and three from the second; index 1 is the second call's first
    // post.
    ASSERT_EQ(cookies.size(), 4u);
    EXPECT_EQ(cookies[0], "null; a=1; b=2");
    EXPECT_EQ(cookies[1], "null; a=1; b=2");
    EXPECT_EQ(cookies[2], "null") << "a re-post carries no cookie pairs";
    EXPECT_EQ(cookies[3], "null");
    EXPECT_EQ(bodies[1], bodies[3]) << "the same body, time zone included";
}

TEST_F(NetManagerTest, TheSessionTokenReplacesNullAndTheDeviceClockStampsEachPost) {
    ASSERT_TRUE(AuthTokenStore::SetToken("session-token-abcdef"));
    clock->SetUtcMicros(1798000000LL * 1000000);
    Post("x");
    AuthTokenStore::Clear();
    // Half a second is 0 in whole seconds, and for that no stamp is sent.
    clock->SetUtcMicros(500000);  // within the first second of 1970
    Post("x");
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(cookies[0], "auth_token=session-token-abcdef");
    // Seven of the ten digits are compared, so the clock may run on by up to 999 seconds before
    // the check fails.
    EXPECT_EQ(stamps[0].substr(0, 7), "1798000");
    EXPECT_EQ(cookies[1], "null");
    EXPECT_EQ(stamps[1], "-") << "no X-TS-Sec at the first second of 1970";
}

TEST_F(NetManagerTest, TheTimeZoneIsTheStandardOffsetEvenInDaylightSaving) {
    // POSIX zone strings count west of Greenwich as positive, so the sign flips: NST3:30 is
    // GMT-03:30 and AEST-10 is GMT+10:00.
    struct Case {
        const char* zone;
        const char* text;
    } cases[] = {{"NST3:30NDT,M3.2.0,M11.1.0", "GMT-03:30"},
                 {"IST-5:30", "GMT+05:30"},
                 {"UTC0", "GMT+00:00"},
                 {"AEST-10AEDT,M10.1.0,M4.1.0/3", "GMT+10:00"}};
    // Copied into a string because setenv may invalidate the pointer getenv returned. The zone
    // belongs to the whole process and has to be put back for later tests.
    std::string old = std::getenv("TZ") ? std::getenv("TZ") : "";
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        Engine::WallClock::ReloadZone();
        // 2026-07-15: daylight saving in the north, standard time in the south.
        EXPECT_EQ(NetRequest::StandardZoneText(1784102400), c.text) << c.zone;
        // In January the south is on daylight time: AEST-10AEDT shows GMT+11:00 on the wall but
        // must still give GMT+10:00.
        EXPECT_EQ(NetRequest::StandardZoneText(1768435200), c.text) << c.zone << " in January";
    }
    if (old.empty())
        unsetenv("TZ");
    else
        setenv("TZ", old.c_str(), 1);
    Engine::WallClock::ReloadZone();
}

TEST_F(NetManagerTest, TheTestAddressServesTheTestGroupOnlyAfterThePreload) {
    NetConstant::TEST_URL = "http://test.invalid";
    NetConstant::NetUrlForTestGroup = [] { return std::string("Exp_1"); };
    EXPECT_EQ(NetConstant::URL(), NetConstant::ONLINE_URL) << "before the preload";
    UiHelperExtensions::SetPreloadFinished(true);
    EXPECT_EQ(NetConstant::URL(), "http://test.invalid");
    NetConstant::NetUrlForTestGroup = [] { return std::string("Ref"); };
    EXPECT_EQ(NetConstant::URL(), NetConstant::ONLINE_URL);
    // A throwing group function must not escape URL(): it falls back to the online address and
    // leaves one log line.
    NetConstant::NetUrlForTestGroup = []() -> std::string { throw std::runtime_error("no experiments"); };
    EXPECT_EQ(NetConstant::URL(), NetConstant::ONLINE_URL);
    EXPECT_EQ(CountLogs("no experiments"), 1);
}

TEST_F(NetManagerTest, EveryUnreadableReplyIsAFailureWithALogLine) {
    // Sizes and numbers sit just past a limit: 1,100,000 letters against 1,048,576 bytes, 60
    // brackets against 48. 4294967296 is 2^32, which cut to 32 bits would be 0 and pass for
    // success.
    struct Case {
        const char* name;
        std::string path;
        std::string reply;
        const char* logged;
    } cases[] = {
        {"truncated", "x", R"({"data":{"data":[)", "no JSON"},
        {"over 1 MiB", "x", R"({"msg":")" + std::string(1100000, 'a') + R"("})", "over 1 MiB"},
        {"no object", "x", "[1,2]", "no JSON object"},
        {"error_code text", "x", R"({"error_code":"x"})", "error_code is no number"},
        {"text resource_id", "x", R"({"data":{"data":[{"resource_id":"seven"}]}})", "does not read"},
        {"html", "html", R"({"error_code":0})", "no JSON (text/html)"},
        {"nested too deep", "x", R"({"data":)" + std::string(60, '[') + std::string(60, ']') + "}",
         "nests deeper than 48"},
        {"error_code past 32 bits", "x", R"({"error_code":4294967296})",
         "error_code 4294967296 is out of range"},
        {"resource_id past 32 bits", "x", R"({"data":{"data":[{"resource_id":1e30}]}})", "does not read"},
    };
    for (const Case& c : cases) {
        reply = c.reply;
        // Log lines add up over the cases and some texts match more than one, such as "no JSON"
        // within "no JSON object", so only the increase is compared.
        int before = CountLogs(c.logged);
        // A long time-out: a loaded machine must not turn a bad reply into a silent one.
        Outcome out = Post(c.path, 0, {}, nullptr, 20.0f);
        EXPECT_TRUE(out.error && !out.response) << c.name;
        EXPECT_EQ(CountLogs(c.logged), before + 1) << c.name;
    }
    // No "error_code" reads as 0; a null data is no data.
    reply = R"({"data":null})";
    Outcome empty = Post("x");
    ASSERT_TRUE(empty.response);
    EXPECT_TRUE(empty.response->IsSuccess());
    EXPECT_FALSE(empty.response->HasData());
}

TEST_F(NetManagerTest, ARefusedConnectionAndASilentServerFailWithinTheTimeOut) {
    NetConstant::ONLINE_URL = RefusingUrl();
    Outcome refused = Post("x");
    EXPECT_TRUE(refused.error);
    NetConstant::ONLINE_URL = stub.Url("");
    auto start = std::chrono::steady_clock::now();
    Outcome silent = Post("slow");
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(silent.error);
    EXPECT_NE(silent.error->find("no answer in time"), std::string::npos);
    // The request was given 2 s, yet the failure is expected between 4.5 and 7 s, so the time-out
    // passed in is not the whole wait.
    EXPECT_GT(waited, 4.5);
    EXPECT_LT(waited, 7.0);
    // Offline (no address): a failure on a later frame.
    NetConstant::ONLINE_URL.clear();
    EXPECT_TRUE(Post("x").error);
}

}  // namespace
