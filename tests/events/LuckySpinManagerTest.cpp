// The lucky spin's rules: the floor tables by spin count, the weighted draw, the paid tap that keeps
// the prize owed across a kill, the ad's double, the wheel once the theme is full and the one
// automatic opening a day.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "match/PuzzleMatchManager.h"
#include "support/PlayerTestFixture.h"
#include "themes/TileThemeManager.h"

using namespace DrelkGame;

namespace {

// Runs the LuckySpinManager singleton through its spins and reads back prize indices, wallet
// counts and stored keys. Each start builds the theme manager first and the spin manager after it,
// so what they hold afterwards comes from saved state. A spin goes from DoSpin or PaySpin to a
// drawn index. A paid one also leaves an owed prize, which either CollectOwed or the Init of the
// next start pays. The tile theme decides which prizes and floors apply, so tests that fill it
// must let the spin manager refresh its list.
class LuckySpinManagerTest : public PlayerTest {
  protected:
    // The theme manager comes before the spin manager's Init because the prize list depends on
    // whether the theme is full. Level 20 lies above level 12, where the wheel opens.
    void AfterStart() override {
        TileThemeManager::DestroyInstance();
        TileThemeManager::Instance().Init();
        LuckySpinManager::DestroyInstance();
        PuzzleMatchManager::SetCurrentLevel(20);
        LuckySpinManager::Instance().Init();
    }
    // The server clock outlives a test. Left synchronised, it would break the check that nothing
    // opens by itself while the clock is unknown.
    void TearDown() override {
        ServerClock::Instance().Clear();
        LuckySpinManager::DestroyInstance();
        TileThemeManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    LuckySpinManager& M() { return LuckySpinManager::Instance(); }
    // The prize index of the spin that makes the count `spin`.
    int SpinNumber(int spin) {
        // DoSpin raises the count by one, so it is set one below the wanted spin. The index comes
        // back through the callback before DoSpin returns, and -1 would mean that it never ran.
        M().SetPlaySpinCount(spin - 1);
        int drawn = -1;
        M().DoSpin([&](int index) { drawn = index; });
        return drawn;
    }
    void FillTheTheme() { TileThemeManager::Instance().CollectTile(TileThemeManager::TileMAX); }
};

TEST_F(LuckySpinManagerTest, FloorsGiveTheirPrizeAtTheirSpinCountWhicheverTheTable) {
    struct Case {
        bool full;
        int spin, index;
    };
    // The cases with an unfilled theme must come first, since the loop fills the theme once and
    // never empties it. Spins 10 and 30 tell the tables apart: index 6 before the theme is full,
    // index 2 after.
    const Case cases[] = {{false, 1, 2},  {false, 2, 6},  {false, 6, 6},  {false, 10, 6}, {false, 15, 6},
                          {false, 20, 6}, {false, 25, 6}, {false, 30, 6}, {false, 40, 6}, {true, 1, 2},
                          {true, 5, 2},   {true, 10, 2},  {true, 30, 2},  {true, 20, 6},  {true, 50, 6},
                          {true, 70, 6},  {true, 100, 0}};
    for (const Case& c : cases) {
        if (c.full && !TileThemeManager::Instance().FullTile()) {
            FillTheTheme();
            M().Init();
        }
        SCOPED_TRACE(testing::Message() << "spin " << c.spin << (c.full ? " (theme full)" : ""));
        EXPECT_EQ(SpinNumber(c.spin), c.index);
        EXPECT_EQ(M().PlaySpinCount(), c.spin);
    }
    // With the theme full the floor prize 6 is coins.
    EXPECT_EQ(M().Reward.rewardID, 3);
    // Slot 6 is read from the prize list because Reward holds the last draw, which was index 0 at
    // spin 100.
    EXPECT_EQ(M().ChristSpinInfo.prizes[6].rewardNum, 500);
}

TEST_F(LuckySpinManagerTest, WithoutAFloorTheDrawFollowsTheWeights) {
    // The index of each r of 0..99, by the weights 2, 22, 12, 18, 16, 10, 8, 12.
    auto expected = [](int r) {
        // Each bound is the running sum of the weights less one: 2 gives 1, 2+22 gives 23, 2+22+12
        // gives 35. So r = 24 passes 1 and 23 and stops at index 2, and r = 99 stops at the last
        // index, 7.
        const int upper[] = {1, 23, 35, 53, 69, 79, 87, 99};
        int i = 0;
        while (r > upper[i]) ++i;
        return i;
    };
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // A private generator with the same seed foretells the roll. This holds as long as the
        // spin's first use of the shared generator is the same Range(0, 100).
        Engine::RandomGenerator copy(seed);
        const int r = copy.Range(0, 100);
        Engine::Random::InitState(seed);
        // Spin 3 has no floor in the table. SpinNumber sets the count back each time, so all 60
        // seeds are drawn as spin 3.
        EXPECT_EQ(SpinNumber(3), expected(r)) << "seed " << seed << ", r " << r;
        EXPECT_EQ(M().Reward.rewardID, M().ChristSpinInfo.prizes[static_cast<size_t>(expected(r))].rewardID);
    }
}

TEST_F(LuckySpinManagerTest, ThePaidTapKeepsThePrizeOwedAcrossAKillAndPaysItOnce) {
    // One diamond short of the price of 300: the tap is refused, and neither the diamonds nor the
    // spin count move.
    Model().DiamondCount = 299;
    EXPECT_FALSE(M().PaySpin({}));
    EXPECT_EQ(Model().DiamondCount, 299);
    EXPECT_EQ(M().PlaySpinCount(), 0);

    Model().DiamondCount = 300;
    const int coins = Model().CoinCount;
    int drawn = -1;
    // The tap charges, counts, draws and notes the owed prize in one call. The coins are not added
    // yet.
    ASSERT_TRUE(M().PaySpin([&](int index) { drawn = index; }));
    EXPECT_EQ(drawn, 2);  // the first spin ever: 200 coins
    EXPECT_EQ(Model().DiamondCount, 0);
    ASSERT_TRUE(M().OwedPrize().has_value());

    KillAndRestart();  // mid-spin: the diamonds are gone, the prize is paid at the start
    EXPECT_EQ(Model().DiamondCount, 0);
    EXPECT_EQ(M().PlaySpinCount(), 1);
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_FALSE(M().OwedPrize().has_value());
    // A second kill shows that paying also cleared the stored note. Otherwise the start would add
    // another 200.
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 200);
}

TEST_F(LuckySpinManagerTest, TheAdDoublesCoinsButNotThemeTiles) {
    Model().DiamondCount = 600;
    const int coins = Model().CoinCount;
    ASSERT_TRUE(M().PaySpin({}));  // spin 1: 200 coins
    // The argument true asks for the ad's double: 200 coins become 400.
    EXPECT_TRUE(M().CollectOwed(true));
    EXPECT_EQ(Model().CoinCount, coins + 400);
    EXPECT_FALSE(M().CollectOwed(true));  // nothing owed any more
    EXPECT_EQ(Model().CoinCount, coins + 400);

    ASSERT_TRUE(M().PaySpin({}));  // spin 2: three marriage tiles
    EXPECT_EQ(M().OwedPrize()->rewardID, LuckySpinManager::TileItemId);
    // The double is asked for here too, but the tiles stay at 3 instead of 6.
    EXPECT_TRUE(M().CollectOwed(true));
    EXPECT_EQ(TileThemeManager::Instance().GetRewarId(), 3);
    Restart();
    EXPECT_EQ(TileThemeManager::Instance().GetRewarId(), 3);
}

TEST_F(LuckySpinManagerTest, AFullThemePutsCoinsInTheTilesPlaceAlsoAfterARestart) {
    EXPECT_EQ(M().ChristSpinInfo.prizes[6].rewardID, LuckySpinManager::TileItemId);
    FillTheTheme();
    // ChangeSpinInfo swaps the prize in the running manager, while the restart below reaches the
    // same list through Init.
    M().ChangeSpinInfo();
    EXPECT_EQ(M().ChristSpinInfo.prizes[6].rewardNum, 500);
    Restart();
    // The size is asserted before slot 6 is read, since indexing a shorter list would be
    // undefined.
    ASSERT_EQ(M().ChristSpinInfo.prizes.size(), 8u);
    EXPECT_EQ(M().ChristSpinInfo.prizes[6].rewardID, 3);
    EXPECT_EQ(M().ChristSpinInfo.prizes[6].rewardNum, 500);
}

TEST_F(LuckySpinManagerTest, TheWheelOpensFromLevelTwelveAndByItselfOnceAServerDay) {
    PuzzleMatchManager::SetCurrentLevel(11);
    EXPECT_FALSE(M().IsSpinEnable());
    PuzzleMatchManager::SetCurrentLevel(12);
    EXPECT_TRUE(M().IsSpinEnable());
    EXPECT_FALSE(M().NeedAutoOpen());  // the server clock is not known yet
    M().SetNeedAutoOpen(false);        // and nothing is stored meanwhile
    EXPECT_EQ(Settings().GetString(LuckySpinManager::AUTO_OPEN_TIME_STAMP, "none"), "none");

    const int64_t now = TimeUtility::GetUnixNow(true);
    ServerClock::Instance().Synchronise(now);
    EXPECT_TRUE(M().NeedAutoOpen());
    // With the clock known, this stores a stamp for the current server day, which turns the
    // automatic opening off.
    M().SetNeedAutoOpen(false);
    EXPECT_FALSE(M().NeedAutoOpen());
    // A stamp 172800 s old belongs to an earlier day at whatever hour the test runs.
    Settings().SetString(LuckySpinManager::AUTO_OPEN_TIME_STAMP, std::to_string(now - 2 * 86400));
    EXPECT_TRUE(M().NeedAutoOpen());
    // A stamp that is not a number counts as no opening today, so the wheel still opens.
    Settings().SetString(LuckySpinManager::AUTO_OPEN_TIME_STAMP, "not a number");
    EXPECT_TRUE(M().NeedAutoOpen());
    EXPECT_TRUE(M().AutoShowSpinDialogWhenToHome());  // true until the first automatic opening
}

TEST_F(LuckySpinManagerTest, AnUnreadableOwedPrizeIsLoggedAndDropped) {
    // The JSON itself is well formed. The negative count makes the prize unacceptable, and paying
    // it would take 5 coins away.
    Settings().SetString(LuckySpinManager::OwedPrizeKey, R"({"id":3,"name":"coin","num":-5})");
    const int coins = Model().CoinCount;
    M().Init();
    EXPECT_EQ(Model().CoinCount, coins);
    EXPECT_EQ(CountLogs("owed prize"), 1);
}

}  // namespace
