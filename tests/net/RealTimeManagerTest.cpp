/*
 * Checks how RealTimeManager gets the server's time, shares one answer among waiting callers and
 * then carries that time forward itself. The first test uses the real server process, the second a
 * stub that gives unusable answers. GetRealTime has two ways out: a return value, which is 0 while
 * no time is known, and a callback that runs once the answer is there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "foundations/time/TimeUtility.h"
#include "net/NetFixture.h"
#include "net/RealTimeManager.h"

using namespace DrelkGame;

namespace {

class RealTimeManagerTest : public NetTest {
  protected:
    // The time scale and the manager outlive a test. Dropping the manager also drops its server
    // time, so the next test starts by asking again.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        RealTimeManager::DestoryInstance();
        NetTest::TearDown();
    }
};

TEST_F(RealTimeManagerTest, QueuedCallersHearOneAnswerWhichThenRunsOnTheMonotonicClock) {
    StartServer();
    RealTimeManager* clockSource = RealTimeManager::Instance();
    std::vector<int64_t> heard;
    EXPECT_EQ(clockSource->GetRealTime([&](int64_t t) { heard.push_back(t); }, false), 0);
    EXPECT_EQ(clockSource->GetRealTime([&](int64_t t) { heard.push_back(t); }, false), 0);
    // A null callback is allowed while the request is pending and adds nothing to `heard`.
    EXPECT_EQ(clockSource->GetRealTime(nullptr, false), 0);
    ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0], heard[1]) << "both callers, one request, the same answer";
    EXPECT_EQ(CountLogs("current_time"), 0);
    const int64_t now = TimeUtility::FromUnixSeconds(Engine::WallClock::UtcNowSeconds()).Ticks();
    // Ticks are 10,000,000 to the second, so this allows a minute of difference.
    EXPECT_LT(std::llabs(heard[0] - now), 60LL * 10'000'000) << "the server's time, near the device's";

    // Game time stopped (time scale 0, or no frames in the background): the server time runs on.
    Engine::Time::SetTimeScale(0.0f);
    const int64_t before = clockSource->GetRealTime(nullptr, false);
    clock->Advance(2.5);
    // 2.5 s times 10,000,000 ticks is 25,000,000, counted in full although game time stands still.
    EXPECT_EQ(clockSource->GetRealTime(nullptr, false) - before, 25'000'000);
}

TEST_F(RealTimeManagerTest, AFailedOrEmptyOrZeroTimeGivesEveryCallerZeroAndTheNextQuestionAsksAgain) {
    TestSupport::LocalHttpServer stub;
    std::string reply;
    int asked = 0;
    stub.http.Post("/a/fit/game/system/current_time", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(reply, "application/json");
    });
    stub.http.set_keep_alive_timeout(0);
    stub.Start();
    NetConstant::ONLINE_URL = stub.Url("");
    RealTimeManager* clockSource = RealTimeManager::Instance();
    // No data, a zero timestamp, and a usable timestamp of 5 that the error code 3 overrules.
    for (const char* r : {R"({"error_code":0})", R"({"data":{"timestamp":0}})",
                          R"({"error_code":3,"data":{"timestamp":5}})"}) {
        reply = r;
        std::vector<int64_t> heard;
        clockSource->GetRealTime([&](int64_t t) { heard.push_back(t); }, false);
        ASSERT_TRUE(Until([&] { return !heard.empty(); })) << r;
        EXPECT_EQ(heard, std::vector<int64_t>{0}) << r;
        EXPECT_FALSE(clockSource->HasServerTime()) << r;
    }
    // One request per round: a failure is not remembered as an answer.
    EXPECT_EQ(asked, 3);
    // The local time never asks the server.
    std::vector<int64_t> local;
    clockSource->GetRealTime([&](int64_t t) { local.push_back(t); }, true);
    // No frame was pumped since the call, so the callback ran inside it.
    EXPECT_EQ(local.size(), 1u);
    EXPECT_EQ(asked, 3);
}

}  // namespace
