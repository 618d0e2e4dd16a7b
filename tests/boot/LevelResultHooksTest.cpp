#include <gtest/gtest.h>

#include "boot/entry/AreaHooks.h"
#include "events/CoinRushManager.h"
#include "events/StreakWinManager.h"
#include "match/LevelFlow.h"
#include "match/board/TileBoardHooks.h"
#include "player/proxy/InterAdProxy.h"
#include "support/PlayerTestFixture.h"
#include "tracking/reports/LevelSessionTracker.h"

using namespace DrelkGame;

namespace {

class LevelResultHooksTest : public PlayerTest {
  protected:
    void TearDown() override {
        TileBoardHooks::Get() = {};
        StreakWinManager::DestroyInstance();
        CoinRushManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    std::vector<nlohmann::json> Results() const {
        std::vector<nlohmann::json> out;
        for (const auto& [name, props] : analytics->events)
            if (name == "level_record") out.push_back(props);
        return out;
    }
};

// The board's win and loss reach the result record, the interstitial counter and the events.
TEST_F(LevelResultHooksTest, AWinAndALossReachTheRecordTheAdCounterAndTheEvents) {
    RegisterAreaHooks();
    const TileBoardHooks& hooks = TileBoardHooks::Get();
    ASSERT_TRUE(hooks.onLevelWon && hooks.onLevelLost);
    StreakWinManager::Instance().running = true;
    CoinRushManager::Instance().running = true;
    LevelSessionTracker::StartLevel(12);
    LevelSessionTracker::diamondCost = 90;
    LevelFlow::AddLevelFailTimes(12);
    LevelFlow::AddLevelFailTimes(12);

    hooks.onLevelWon(12);
    EXPECT_EQ(StreakWinManager::Instance().streakWinCount, 1);
    EXPECT_EQ(CoinRushManager::Instance().currentLevel, 2);
    auto ads = ProxyManager::InterAdProxy();
    ASSERT_TRUE(ads);
    const int failTime = ads->GetSaveData().failTime;

    hooks.onLevelLost(12);
    EXPECT_EQ(ads->GetSaveData().failTime, failTime + 1);
    EXPECT_EQ(StreakWinManager::Instance().streakWinCount, 0);
    EXPECT_EQ(CoinRushManager::Instance().currentLevel, 1);
    const auto results = Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]["status"], "success");
    EXPECT_EQ(results[1]["status"], "fail");
    EXPECT_EQ(results[1]["current_level"], 12);
    EXPECT_EQ(results[1]["fail_times_int"], 2) << "the stored fail count, read when the result is reported";
    EXPECT_EQ(results[1]["diamond_cost_int"], 90);
}

}  // namespace
