/*
 * Drives the board's hooks by hand, in place of a board, and checks what the win and the loss
 * leave in the level records, the ad counter and the two events. Registration fills one shared
 * hooks object, and the test then loads, wins and loses level 12 through it without starting a new
 * session in between. The level, the setting and both event managers must be ready before the
 * first hook call, because the hooks act on that shared state.
 */
#include <gtest/gtest.h>

#include "boot/entry/AreaHooks.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/StreakWinRetryFlag.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/TileBoardHooks.h"
#include "player/proxy/InterAdProxy.h"
#include "support/PlayerTestFixture.h"
#include "support/StreakTable.h"
#include "tracking/reports/LevelSessionTracker.h"

using namespace DrelkGame;

namespace {

class LevelResultHooksTest : public PlayerTest {
  protected:
    void TearDown() override {
        // The hooks sit in one shared object, so assigning an empty one keeps this test's
        // functions from being called in the next.
        TileBoardHooks::Get() = {};
        StreakWinManager::DestoryInstance();
        CoinRushManager::DestoryInstance();
        PlayerTest::TearDown();
    }
    // Copies the properties of the level records in the order they were reported, so index 0 is
    // the win and index 1 the loss.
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
    TestSupport::LoadStreakTable(TestSupport::kStreakRows3_6_10);
    // Past the events' gate, a rush running and the streak's cycle begun.
    PuzzleMatchManager::SetCurrentLevel(41);
    Framework::Components::Get<Framework::SettingComponent>()->SetInt(CoinRushManager::kDirectEnableSetting,
                                                                      1);
    // The returned time is dropped; the call is made because it begins the streak's cycle.
    StreakWinManager::Instance()->GetLeftTime();
    CoinRushManager::Instance()->StartCoinRush();
    hooks.onLevelLoaded(12);
    EXPECT_FALSE(StreakWinRetryFlag::HasShownRetry) << "a level's load clears the retry flag";
    LevelSessionTracker::StartLevel(12);
    LevelSessionTracker::diamondCost = 90;
    LevelFlow::AddLevelFailTimes(12);
    LevelFlow::AddLevelFailTimes(12);

    hooks.onLevelWon(12);
    EXPECT_EQ(StreakWinManager::Instance()->GetCurWinCount(), 1);
    EXPECT_EQ(CoinRushManager::Instance()->CurrentLevel(), 1);
    auto ads = ProxyManager::InterAdProxy();
    ASSERT_TRUE(ads);
    // Read after the win, so the rise of one checked below belongs to the loss alone.
    const int failTime = ads->GetSaveData().failTime;

    hooks.onLevelLost(12);
    EXPECT_EQ(ads->GetSaveData().failTime, failTime + 1);
    EXPECT_EQ(StreakWinManager::Instance()->GetCurWinCount(), 0);
    EXPECT_FALSE(CoinRushManager::Instance()->HasStart());
    EXPECT_EQ(CoinRushManager::Instance()->CurrentLevel(), 0);
    const auto results = Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]["status"], "success");
    EXPECT_EQ(results[1]["status"], "fail");
    EXPECT_EQ(results[1]["current_level"], 12);
    // The test stored two failures itself and the record says 2, so the loss being reported is not
    // yet in the count.
    EXPECT_EQ(results[1]["fail_times_int"], 2) << "the stored fail count, read when the result is reported";
    EXPECT_EQ(results[1]["diamond_cost_int"], 90);
}

}  // namespace
