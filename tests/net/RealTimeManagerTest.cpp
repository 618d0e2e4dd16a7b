#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"
#include "net/RealTimeManager.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;

class RealTimeManagerTest : public FoundationsTest {
  protected:
    void TearDown() override {
        IRealTimeSource::Register(nullptr);
        FoundationsTest::TearDown();
    }
};

TEST_F(RealTimeManagerTest, WithoutAServerEveryWaitingCallerHearsZeroOnTheNextFrame) {
    RealTimeManager::RegisterAsRealTimeSource();
    IRealTimeSource* clock = IRealTimeSource::Current();
    ASSERT_EQ(clock, RealTimeManager::Instance());
    std::vector<int64_t> heard;
    EXPECT_EQ(clock->GetRealTime([&](int64_t t) { heard.push_back(t); }, false), 0);
    EXPECT_EQ(clock->GetRealTime([&](int64_t t) { heard.push_back(t); }, false), 0);
    EXPECT_TRUE(RealTimeManager::Instance()->IsRequesting());
    EXPECT_TRUE(heard.empty());
    Engine::Runtime::RunFrames(1);
    EXPECT_EQ(heard, (std::vector<int64_t>{0, 0}));
    EXPECT_FALSE(RealTimeManager::Instance()->IsRequesting());
}

TEST_F(RealTimeManagerTest, AnAnsweredRequestIgnoresItsQueuedFailure) {
    RealTimeManager* server = RealTimeManager::Instance();
    std::vector<int64_t> heard;
    server->GetRealTime([&](int64_t t) { heard.push_back(t); }, false);
    server->OnServerTime(1775210400);
    Engine::Runtime::RunFrames(2);
    const int64_t ticks = TimeUtility::FromUnixSeconds(1775210400).Ticks();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], ticks);
    EXPECT_TRUE(server->HasServerTime());
    EXPECT_GE(server->GetRealTime(nullptr, false), ticks);  // advanced by the frames since
}
