/*
 * Checks that a task's diamond price is fixed when its id is locked and is afterwards read back
 * from a cache of strings keyed by id. AddIAPLockID picks the price from the configured bands by
 * the current LockTaskTimes, and 200 stands in when no usable price is found. ConfigureBands must
 * run before the lock for its bands to count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundations/io/CommandMessageLog.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/proxy/LockTaskDiamondProxy.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class LockTaskDiamondProxyTest : public PlayerTest {
  protected:
    LockTaskDiamondProxy& Prices() { return *ProxyManager::LockTaskDiamondProxy(); }
    // Price bands [1, 2] 100 and [3, 5] 150, as the server would configure them.
    void ConfigureBands(std::vector<std::optional<ConfigItem>> bands) {
        TasksDiamondConfigModel config;
        config.story_task_prop = Story_task_prop{std::move(bands)};
        Prices().SetServerData(config);
    }
};

TEST_F(LockTaskDiamondProxyTest, ANewModelIsSavedAndEveryTaskCosts200) {
    nlohmann::json saved = nlohmann::json::parse(Settings().GetString("LockTaskDiamondProxy"));
    EXPECT_EQ(saved["LockTaskTimes"], 1);
    User().AddIAPLockID(7001);
    EXPECT_EQ(ConfigGroupKeys::GetLockTaskDiamondCount(7001), 200);
    EXPECT_EQ(ConfigGroupKeys::GetLockTaskDiamondCount(9999), 200) << "never locked";
    EXPECT_TRUE(ConfigGroupKeys::IsIAPLockedItem(7001));
}

TEST_F(LockTaskDiamondProxyTest, ThePriceIsFixedByTheUnlockCountWhenLocked) {
    // The band of price 0 is passed over: 3 unlocks fall in both [3, 5] bands and cost 150.
    ConfigureBands({ConfigItem{1, 2, 100}, ConfigItem{3, 5, 0}, ConfigItem{3, 5, 150}});
    struct Case {
        int32_t times;
        int32_t skin;
        int32_t price;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 100}, {3, 3, 150}, {5, 5, 150}, {6, 6, 200}}) {
        SCOPED_TRACE(c.times);
        Prices().Model().LockTaskTimes = c.times;
        User().AddIAPLockID(c.skin);
        EXPECT_EQ(ConfigGroupKeys::GetLockTaskDiamondCount(c.skin), c.price);
    }
    // Later unlocks do not move a price already fixed; locking twice keeps one entry.
    Prices().Model().LockTaskTimes = 1;
    // At LockTaskTimes 1 a fresh lock would cost 100, so the 150 shows that locking 3 again left
    // its first price alone.
    User().AddIAPLockID(3);
    EXPECT_EQ(ConfigGroupKeys::GetLockTaskDiamondCount(3), 150);
    EXPECT_EQ(Model().IAPLockTaskItemIDList, (std::vector<int32_t>{1, 3, 5, 6}));
    ConfigGroupKeys::RemoveIAPLockID(3);
    EXPECT_FALSE(ConfigGroupKeys::IsIAPLockedItem(3));
    EXPECT_EQ(Prices().Model().LockTaskDiamondCacheData.count("3"), 0u);

    // A band the server sent as null makes the list unusable.
    ConfigureBands({ConfigItem{1, 9, 100}, std::nullopt});
    // LockTaskTimes is still 1 and lies inside [1, 9], yet the null entry rules out that band's
    // 100 as well.
    User().AddIAPLockID(8);
    EXPECT_EQ(ConfigGroupKeys::GetLockTaskDiamondCount(8), 200);
}

TEST_F(LockTaskDiamondProxyTest, StoredPricesThatDoNotReadCost200) {
    for (const char* stored : {"abc", "0", "-4", ""}) {
        Prices().Model().LockTaskDiamondCacheData["42"] = stored;
        EXPECT_EQ(Prices().GetLockTaskDiamondCount(42), 200) << stored;
    }
}

TEST_F(LockTaskDiamondProxyTest, DiamondUnlocksAreCountedAndLogged) {
    Prices().AddLockTaskTimes();
    EXPECT_EQ(Prices().Model().LockTaskTimes, 2);
    // The log carries the count before the increment, 1, while the model already holds 2.
    EXPECT_NE(Engine::Preferences::GetString(CommandMessageLog::kKey)
                  .find("执行了[用砖石解锁任务次数 LockTaskTimes: 1]指令"),
              std::string::npos);
    // The count must come back from saved state, not from the proxy in memory.
    Restart();
    EXPECT_EQ(Prices().Model().LockTaskTimes, 2);
    bool called = false;
    ConfigGroupKeys::RequestByKeys({ConfigGroupKeys::CoinTaskKey}, [&] { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
